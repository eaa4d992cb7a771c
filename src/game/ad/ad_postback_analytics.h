#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::ad {

/// Tells the app analytics, the social network and the attribution service what each impression paid, and
/// when the revenue reaches a milestone. Revenues are in US dollars, and milestones are kept in
/// `ADModel::Current`.
struct ADPostbackAnalytics {
    static constexpr std::string_view CURRENCY_CODE = "USD";

    /// The display counts that have an event of their own.
    static constexpr std::array TargetAdRewardedCounts{5, 10, 15, 20, 25, 30, 40, 50};
    static constexpr std::array TargetAdInterstitialCounts = TargetAdRewardedCounts;

    struct Facebook {
        /// Sent once, when the player's total reaches it.
        struct Step {
            double total;
            std::string_view eventName;
        };

        static constexpr Step Steps[] = {
            {0.01, "ad_revenue001"},
            {0.02, "ad_revenue002"},
            {0.03, "ad_revenue003"},
            {0.05, "ad_revenue005"},
        };
    };

    struct Firebase {
        /// Gathers revenue by itself, is sent when that reaches the threshold, and starts again from nothing.
        struct Step {
            double threshold;
            std::string_view eventName;
            std::string_view attributionToken;
        };

        static constexpr Step Steps[] = {
            {0.001, "ad_revenue_0001", "sk0001"}, {0.003, "ad_revenue_0003", "sk0003"},
            {0.005, "ad_revenue_0005", "sk0005"}, {0.006, "ad_revenue_0006", "sk0006"},
            {0.008, "ad_revenue_0008", "sk0008"}, {0.01, "ad_revenue_001", "sk0010"},
            {0.02, "ad_revenue_002", "sk0020"},   {0.03, "ad_revenue_003", "sk0030"},
            {0.04, "ad_revenue_004", "sk0040"},   {0.05, "ad_revenue_005", "sk0050"},
            {0.06, "ad_revenue_006", "sk0060"},   {0.08, "ad_revenue_008", "sk0080"},
            {0.1, "ad_revenue_01", "sk0100"},
        };

        /// An app-analytics event whose value is a revenue.
        static void LogRevenueEvent(std::string_view name, double revenue);
    };

    /// The impression events, and then the steps and milestones that this revenue reaches.
    static void OnAdRevenueAdded(double preTotalRevenue, double nowTotalRevenue, double revenue);

    /// Both of the following.
    static void PostbackAdRevenue(const std::string& unitId, const std::string& network,
                                  const std::string& placement, double revenue);
    static void SendFacebookAdRevenue(double revenue);
    static void SendAdjustAdRevenue(const std::string& unitId, const std::string& network,
                                    const std::string& placement, double revenue);

    static void OnAdInterstitialDisplayed(int totalCount);
    static void OnAdRewardedDisplayed(int totalCount);
};

}  // namespace game::ad
