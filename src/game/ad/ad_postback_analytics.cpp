/*
 * Turns the revenue of one impression into events for three services. The totals before and after
 * it decide which one-time steps were crossed, while repeating milestones each gather the revenue
 * in the current model until their own threshold is reached. The raw amount goes to the social
 * network and the attribution service through a separate call, which touches no totals. Display
 * counts are reported apart from revenue, with an extra event at chosen counts.
 */
#include "game/ad/ad_postback_analytics.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/services/app_analytics.h"
#include "engine/services/attribution_service.h"
#include "engine/services/social_analytics.h"
#include "game/ad/ad_model.h"
#include "game/analytics/firebase_log_event.h"

namespace game::ad {

using namespace engine;
using Facebook = ADPostbackAnalytics::Facebook;
using Firebase = ADPostbackAnalytics::Firebase;

namespace {

/// Each impression is reported under all of these names, with that share of its revenue.
constexpr std::pair<std::string_view, float> IMPRESSION_EVENTS[] = {
    {AppAnalytics::EVENT_AD_IMPRESSION, 1.0f},
    {"ad_impression_revenue", 1.0f},
    {"ad_impression90", 0.9f},
    {"ad_impression80", 0.8f},
    {"ad_impression70", 0.7f},
    {"ad_impression60", 0.6f},
};

// A step is sent when the total was below it before and is at or above it now. Going from 0.018 to
// 0.032 sends the steps at 0.02 and 0.03; the next impression starts from 0.032 and passes over
// both.
void SendSteps(double preTotalRevenue, double nowTotalRevenue) {
    for (const Facebook::Step& step : Facebook::Steps) {
        if (preTotalRevenue >= step.total || nowTotalRevenue < step.total) continue;
        SocialAnalytics::Get().LogAppEvent(step.eventName);
        Log::Info("facebook revenue event:{}", step.eventName);
    }
}

// Each name has a sum of its own, so one impression can complete several milestones. With nothing
// gathered yet, 0.004 sends those at 0.001 and 0.003, each with the value 0.004, and stays
// gathered under the others.
void SendMilestones(ADModel& model, double revenue) {
    for (const Firebase::Step& step : Firebase::Steps) {
        const auto gathered =
            model.GatherAnalyticRevenue(std::string(step.eventName), revenue, step.threshold);
        if (!gathered) continue;
        AttributionService::Get().TrackEvent(step.attributionToken);
        Firebase::LogRevenueEvent(step.eventName, *gathered);
        Log::Info("firebase revenue event: {} value:{}", step.eventName, ToText(*gathered));
    }
}

// A count of 5 sends the name with "_5" appended and then the plain name with the count as a
// parameter; 6 is no target and sends only the plain one.
void SendDisplayCount(std::string_view name, std::span<const int> targets, int totalCount) {
    if (std::ranges::count(targets, totalCount) > 0)
        SocialAnalytics::Get().LogAppEvent(fmt::format("{}_{}", name, totalCount));
    SocialAnalytics::Get().LogAppEvent(name, std::nullopt, {{"count", totalCount}});
}

}  // namespace

void ADPostbackAnalytics::Firebase::LogRevenueEvent(std::string_view name, double revenue) {
    analytics::FirebaseLogEvent::LogEvent(
        name, {{AppAnalytics::PARAMETER_VALUE, revenue}, {AppAnalytics::PARAMETER_CURRENCY, CURRENCY_CODE}});
}

void ADPostbackAnalytics::OnAdRevenueAdded(double preTotalRevenue, double nowTotalRevenue, double revenue) {
    Log::Info("ad total revenue : before:{}, now:{}, revenue:{}", ToText(preTotalRevenue),
              ToText(nowTotalRevenue), ToText(revenue));
    for (const auto& [name, share] : IMPRESSION_EVENTS) Firebase::LogRevenueEvent(name, revenue * share);
    SendSteps(preTotalRevenue, nowTotalRevenue);
    // The steps need only the totals passed in, so they go out even without a model; milestones
    // have nowhere to gather then and are skipped.
    if (ADModel* model = ADModel::Current()) SendMilestones(*model, revenue);
}

void ADPostbackAnalytics::PostbackAdRevenue(const std::string& unitId, const std::string& network,
                                            const std::string& placement, double revenue) {
    SendFacebookAdRevenue(revenue);
    SendAdjustAdRevenue(unitId, network, placement, revenue);
}

void ADPostbackAnalytics::SendFacebookAdRevenue(double revenue) {
    SocialAnalytics::Get().LogAppEvent("AdImpression", static_cast<float>(revenue),
                                       {{"fb_currency", CURRENCY_CODE}});
}

void ADPostbackAnalytics::SendAdjustAdRevenue(const std::string& unitId, const std::string& network,
                                              const std::string& placement, double revenue) {
    // The source is a constant, so whatever is passed here is reported under the mediation SDK,
    // with the network that paid given separately.
    AttributionService::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                              .revenue = revenue,
                                              .currency = std::string(CURRENCY_CODE),
                                              .network = network,
                                              .unit = unitId,
                                              .placement = placement});
}

void ADPostbackAnalytics::OnAdInterstitialDisplayed(int totalCount) {
    SendDisplayCount("fb_InsertionADs", TargetAdInterstitialCounts, totalCount);
}

void ADPostbackAnalytics::OnAdRewardedDisplayed(int totalCount) {
    SendDisplayCount("fb_AdRewardADs", TargetAdRewardedCounts, totalCount);
}

}  // namespace game::ad
