/*
 * Gathers ad revenue under one event name and, at the threshold, sends the whole sum to app
 * analytics and, as a purchase, to the social network; a real purchase goes out at once.
 */
#include "game/ad/ad_tch_roas_analytics.h"

#include "engine/services/social_analytics.h"
#include "game/ad/ad_model.h"
#include "game/ad/ad_postback_analytics.h"

namespace game::ad {

void ADTchRoasAnalytics::OnAdImpression(double revenue) {
    ADModel* model = ADModel::Current();
    if (!model) return;
    const auto gathered =
        model->GatherAnalyticRevenue(std::string(EVENT_NAME), revenue, AD_REVENUE_EVENT_SEND_THRESHOLD);
    if (gathered) SendRevenueEvent(*gathered, false);
}

// Both kinds share the event name in app analytics; only the purchase's "type" parameter tells
// them apart.
void ADTchRoasAnalytics::SendRevenueEvent(double revenue, bool isPurchase) {
    ADPostbackAnalytics::Firebase::LogRevenueEvent(EVENT_NAME, revenue);
    engine::SocialAnalytics::Get().LogPurchase(revenue, CURRENCY_CODE,
                                               {{"type", isPurchase ? "purchase" : EVENT_NAME}});
}

}  // namespace game::ad
