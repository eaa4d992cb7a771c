#include "game/ad/ad_analytics.h"

#include "engine/core/text_format.h"
#include "engine/services/product_analytics.h"

namespace game::ad {

using namespace engine;

namespace {

void Track(std::string_view name, const AnalyticsProperties& properties) {
    ProductAnalytics::Get().Track(name, properties);
}

const char* LoadState(bool isReady) {
    return isReady ? "Load" : "LoadNone";
}

std::string_view Ctype(BiddingStrategy strategy) {
    return ADAnalytics::StrategyToAnalyticString(strategy);
}

void TrackRewarded(std::string_view name, ADAnalytics::Rewarded::Type type, const AdReport& ad,
                   std::string_view detail, BiddingStrategy strategy) {
    Track(name, {{"AdsType", type},
                 {"Ad_format", ad.format},
                 {"Ad_From", ad.platform},
                 {"ad_unit_id", ad.unitId},
                 {"ad_progress_detail", detail},
                 {"ad_revenue", ad.revenue},
                 {"Ctype", Ctype(strategy)},
                 {"ad_source", ad.network},
                 {"unit_display_count", ad.displayCount}});
    ProductAnalytics::Get().Flush();
}

void TrackInter(std::string_view name, ADAnalytics::Inter::Type type, const AdReport& ad,
                BiddingStrategy strategy, int times) {
    Track(name, {{"AdsType", type},
                 {"Ad_Format", ad.format},
                 {"Times", times},
                 {"Ad_From", ad.platform},
                 {"ad_source", ad.network},
                 {"precision", ad.precision},
                 {"currency", ad.currency},
                 {"ad_revenue", ad.revenue},
                 {"ad_unit_id", ad.unitId},
                 {"Ctype", Ctype(strategy)},
                 {"unit_display_count", ad.displayCount}});
}

/// The three properties that most events lead with, and then `rest`.
AnalyticsProperties Describe(AnalyticsValue adsType, const AdReport& ad, const AnalyticsProperties& rest) {
    AnalyticsProperties properties{{"AdsType", adsType}, {"Ad_Format", ad.format}, {"Ad_From", ad.platform}};
    properties.insert(properties.end(), rest.begin(), rest.end());
    return properties;
}

AnalyticsProperties DescribeNative(ADAnalytics::Native::Type type, const AdReport& ad, int interval,
                                   BiddingStrategy strategy) {
    return Describe(type, ad,
                    {{"ad_source", ad.network},
                     {"precision", ad.precision},
                     {"currency", ad.currency},
                     {"ad_revenue", ad.revenue},
                     {"ad_unit_id", ad.unitId},
                     {"CD", interval},
                     {"Ctype", Ctype(strategy)}});
}

}  // namespace

std::string_view ADAnalytics::StrategyToAnalyticString(BiddingStrategy strategy) {
    switch (strategy) {
        case BiddingStrategy::Price: return "PriceSuc";
        case BiddingStrategy::MetaZero: return "Meta";
        default: return EnumName(strategy);
    }
}

void ADAnalytics::Rewarded::Display(Type adsType) {
    Track("Ads_Show", {{"AdsType", adsType}});
}

void ADAnalytics::Rewarded::Start(Type adsType, const AdReport& ad, bool isReady, std::string_view detail) {
    Track("Ads_Click", {{"AdsType", adsType},
                        {"Ad_format", ad.format},
                        {"Ad_From", ad.platform},
                        {"ad_unit_id", ad.unitId},
                        {"ad_progress", LoadState(isReady)},
                        {"ad_progress_detail", detail}});
}

void ADAnalytics::Rewarded::Success(Type adsType, const AdReport& ad, std::string_view detail,
                                    BiddingStrategy strategy) {
    TrackRewarded("Ads_Suc", adsType, ad, detail, strategy);
}

void ADAnalytics::Rewarded::Return(Type adsType, const AdReport& ad, std::string_view detail,
                                   BiddingStrategy strategy) {
    TrackRewarded("Ads_Return", adsType, ad, detail, strategy);
}

void ADAnalytics::Inter::Stage(Type adsType, const AdReport& ad, int interval, bool isReady,
                               std::string_view detail, int totalInterDisplayCount) {
    Track("Ads_Interstitial_Stage", {{"AdsType", adsType},
                                     {"Ad_format", ad.format},
                                     {"ad_unit_id", ad.unitId},
                                     {"CD", interval},
                                     {"CD_Status", "CD_Enough"},
                                     {"ad_progress", LoadState(isReady)},
                                     {"ad_progress_detail", detail},
                                     {"Times", totalInterDisplayCount}});
}

void ADAnalytics::Inter::Success(Type adsType, const AdReport& ad, BiddingStrategy strategy,
                                 int totalInterDisplayCount) {
    TrackInter("Ads_Interstitial_Pre", adsType, ad, strategy, totalInterDisplayCount);
}

void ADAnalytics::Inter::Return(Type adsType, const AdReport& ad, BiddingStrategy strategy,
                                int totalInterDisplayCount) {
    TrackInter("Ads_Interstitial", adsType, ad, strategy, totalInterDisplayCount);
}

void ADAnalytics::Native::Show(Type adsType, const AdReport& ad, int interval, BiddingStrategy strategy) {
    AnalyticsProperties properties = DescribeNative(adsType, ad, interval, strategy);
    properties.emplace_back("unit_display_count", ad.displayCount);
    Track("Ads_Native", properties);
}

void ADAnalytics::Native::Click(Type adsType, const AdReport& ad, int interval, BiddingStrategy strategy) {
    Track("Ads_Native_Click", DescribeNative(adsType, ad, interval, strategy));
}

void ADAnalytics::Splash::Show(Type adsType, const AdReport& ad, BiddingStrategy strategy) {
    Track("Ads_Splash", Describe(adsType, ad,
                                 {{"ad_source", ad.network},
                                  {"ad_revenue", ad.revenue},
                                  {"ad_unit_id", ad.unitId},
                                  {"Ctype", Ctype(strategy)},
                                  {"unit_display_count", ad.displayCount}}));
}

void ADAnalytics::Banner::Show(Type type, int instanceId) {
    Track("Ads_Banner", {{"AdsType", type}, {"BannerID", instanceId}});
}

void ADAnalytics::AD::Request(const AdReport& ad, bool isReady) {
    Track("Ads_Request",
          Describe(ad.context, ad, {{"ad_progress", LoadState(isReady)}, {"ad_unit_id", ad.unitId}}));
}

void ADAnalytics::AD::Load(const AdReport& ad, int loadDuration, Progress adProgress,
                           std::string_view error) {
    Track("Ads_Load", Describe(ad.context, ad,
                               {{"ad_source", ad.network},
                                {"Ads_Duration", loadDuration},
                                {"ad_progress", adProgress},
                                {"precision", ad.precision},
                                {"currency", ad.currency},
                                {"ad_revenue", ad.revenue},
                                {"ad_unit_id", ad.unitId},
                                {"Error_Info", error}}));
}

void ADAnalytics::AD::Postback(const AdReport& ad) {
    Track("Ad_Revenue_Postback", Describe(ad.context, ad,
                                          {{"ad_source", ad.network},
                                           {"ad_unit_id", ad.unitId},
                                           {"precision", ad.precision},
                                           {"currency", ad.currency},
                                           {"revenue", ToText(ad.revenue)},
                                           {"ad_revenue", ad.revenue}}));
}

}  // namespace game::ad
