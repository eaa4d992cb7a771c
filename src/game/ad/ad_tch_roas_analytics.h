#pragma once

#include <string_view>

namespace game::ad {

/// Reports revenue as purchases, so that campaigns can be steered by their return on spend. Ad revenue is
/// gathered in `ADModel::Current` until it amounts to a cent.
struct ADTchRoasAnalytics {
    static constexpr std::string_view EVENT_NAME = "tch_ad_rev_roas_001";
    static constexpr double AD_REVENUE_EVENT_SEND_THRESHOLD = 0.01;
    static constexpr std::string_view CURRENCY_CODE = "USD";

    static void OnAdImpression(double revenue);
    static void OnPurchase(double priceInUSD) { SendRevenueEvent(priceInUSD, true); }
    static void SendRevenueEvent(double revenue, bool isPurchase);
};

}  // namespace game::ad
