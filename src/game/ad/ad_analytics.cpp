/*
 * Turns the steps of an ad's life into named product-analytics events with a list of properties.
 * Rewarded, interstitial and banner events build their list in place, while native, splash and
 * ad-unit events fill a ReusedProperties that each event keeps for itself on each thread. Both
 * ways end in Track, which passes name and list to ProductAnalytics. The event and property names
 * are literals, so a changed spelling changes what is sent.
 */
#include "game/ad/ad_analytics.h"

#include "engine/core/text_format.h"
#include "engine/services/product_analytics.h"

namespace game::ad {

using namespace engine;

namespace {

void Track(std::string_view name, const AnalyticsProperties& properties) {
    ProductAnalytics::Get().Track(name, properties);
}

// Start, Stage and Request share these two words for "ad_progress"; AD::Load sends its own
// Progress value under the same name.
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
    // Of the events here, only "Ads_Suc" and "Ads_Return" are flushed, once for each call.
    ProductAnalytics::Get().Flush();
}

// Gives the events before and after an interstitial the same properties, so that the two can be
// compared; `times` is the display count that the caller passed in.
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

/// The properties of one kind of event, made anew for each. Names and texts are written over those of the
/// last event, in their memory, so that an event which is sent again and again allocates nothing.
class ReusedProperties {
public:
    ReusedProperties& Add(std::string_view name, const auto& value) {
        // `_count` is how far the present event has got, while the list may still hold slots from
        // the last one. Those are written over; past the end the list grows.
        if (_count == _properties.size()) {
            _properties.emplace_back(name, value);
        } else {
            _properties[_count].first.assign(name);
            _properties[_count].second.Assign(value);
        }
        ++_count;
        return *this;
    }

    /// Those added since the last call, which the next `Add` begins to write over.
    const AnalyticsProperties& Take() {
        // Cuts off what a longer event left behind: if 11 slots are there and 10 were added, the
        // last one goes. The exchange also sets the count back to 0, so that the next `Add` starts
        // at the first slot.
        _properties.erase(_properties.begin() + static_cast<ptrdiff_t>(std::exchange(_count, 0)),
                          _properties.end());
        return _properties;
    }

private:
    AnalyticsProperties _properties;
    // Slots filled for the event in the making; 0 again after each `Take`.
    size_t _count = 0;
};

/// The three properties that most events lead with, to which the event adds the rest.
ReusedProperties& Describe(ReusedProperties& properties, auto adsType, const AdReport& ad) {
    // `adsType` is a placement for native and splash events and the ad's context for those of an
    // ad unit, hence the `auto`.
    return properties.Add("AdsType", adsType).Add("Ad_Format", ad.format).Add("Ad_From", ad.platform);
}

// Adds ten properties, which are the whole of a click; Native::Show puts the display count on as
// an eleventh. The same object comes back, and the caller still has to call `Take`, or the next
// event would add to this one.
ReusedProperties& DescribeNative(ReusedProperties& properties, ADAnalytics::Native::Type type,
                                 const AdReport& ad, int interval, BiddingStrategy strategy) {
    return Describe(properties, type, ad)
        .Add("ad_source", ad.network)
        .Add("precision", ad.precision)
        .Add("currency", ad.currency)
        .Add("ad_revenue", ad.revenue)
        .Add("ad_unit_id", ad.unitId)
        .Add("CD", interval)
        .Add("Ctype", Ctype(strategy));
}

}  // namespace

std::string_view ADAnalytics::StrategyToAnalyticString(BiddingStrategy strategy) {
    switch (strategy) {
        case BiddingStrategy::Price: return "PriceSuc";
        case BiddingStrategy::MetaZero: return "Meta";
        // Other strategies go out under their enumerator's name, so renaming one changes the
        // "Ctype" that is reported.
        default: return EnumName(strategy);
    }
}

void ADAnalytics::Rewarded::Display(Type adsType) {
    Track("Ads_Show", {{"AdsType", adsType}});
}

// Also called when no ad was won: ADManager then gives a default report with empty texts and
// `isReady` false, and "ad_progress" says "LoadNone".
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
    // The revenue is sent as it stands in the report; ADManager has put the paid revenue there for
    // this event and for "Ads_Return".
    TrackRewarded("Ads_Suc", adsType, ad, detail, strategy);
}

void ADAnalytics::Rewarded::Return(Type adsType, const AdReport& ad, std::string_view detail,
                                   BiddingStrategy strategy) {
    TrackRewarded("Ads_Return", adsType, ad, detail, strategy);
}

void ADAnalytics::Inter::Stage(Type adsType, const AdReport& ad, int interval, bool isReady,
                               std::string_view detail, int totalInterDisplayCount) {
    // "CD" is the interval in whole seconds, while "CD_Status" is a constant and not worked out
    // from it.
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
    // One list for each event and thread: the slots keep the same names and kinds of value from
    // call to call, and two threads never write over each other's.
    static thread_local ReusedProperties properties;
    Track("Ads_Native", DescribeNative(properties, adsType, ad, interval, strategy)
                            .Add("unit_display_count", ad.displayCount)
                            .Take());
}

void ADAnalytics::Native::Click(Type adsType, const AdReport& ad, int interval, BiddingStrategy strategy) {
    // Kept apart from the list in Show: if they shared one, each click would cut off the eleventh
    // slot and the next show would have to make it again.
    static thread_local ReusedProperties properties;
    Track("Ads_Native_Click", DescribeNative(properties, adsType, ad, interval, strategy).Take());
}

void ADAnalytics::Splash::Show(Type adsType, const AdReport& ad, BiddingStrategy strategy) {
    static thread_local ReusedProperties properties;
    // When a native ad wins the splash bidding, ADManager reports it here under its splash
    // placement and also through Native::Show as AdSplash.
    Track("Ads_Splash", Describe(properties, adsType, ad)
                            .Add("ad_source", ad.network)
                            .Add("ad_revenue", ad.revenue)
                            .Add("ad_unit_id", ad.unitId)
                            .Add("Ctype", Ctype(strategy))
                            .Add("unit_display_count", ad.displayCount)
                            .Take());
}

void ADAnalytics::Banner::Show(Type type, int instanceId) {
    Track("Ads_Banner", {{"AdsType", type}, {"BannerID", instanceId}});
}

void ADAnalytics::AD::Request(const AdReport& ad, bool isReady) {
    static thread_local ReusedProperties properties;
    // The event belongs to the unit and not to a placement, so the context goes into "AdsType".
    Track("Ads_Request", Describe(properties, ad.context, ad)
                             .Add("ad_progress", LoadState(isReady))
                             .Add("ad_unit_id", ad.unitId)
                             .Take());
}

void ADAnalytics::AD::Load(const AdReport& ad, int loadDuration, Progress adProgress,
                           std::string_view error) {
    static thread_local ReusedProperties properties;
    // "Error_Info" is sent even when it is empty, so the list has the same length for a load that
    // worked, one that failed and a paid impression; "ad_progress" tells them apart.
    Track("Ads_Load", Describe(properties, ad.context, ad)
                          .Add("ad_source", ad.network)
                          .Add("Ads_Duration", loadDuration)
                          .Add("ad_progress", adProgress)
                          .Add("precision", ad.precision)
                          .Add("currency", ad.currency)
                          .Add("ad_revenue", ad.revenue)
                          .Add("ad_unit_id", ad.unitId)
                          .Add("Error_Info", error)
                          .Take());
}

void ADAnalytics::AD::Postback(const AdReport& ad) {
    static thread_local ReusedProperties properties;
    // The revenue goes out twice, as text under "revenue" and as a number under "ad_revenue".
    Track("Ad_Revenue_Postback", Describe(properties, ad.context, ad)
                                     .Add("ad_source", ad.network)
                                     .Add("ad_unit_id", ad.unitId)
                                     .Add("precision", ad.precision)
                                     .Add("currency", ad.currency)
                                     .Add("revenue", ToText(ad.revenue))
                                     .Add("ad_revenue", ad.revenue)
                                     .Take());
}

}  // namespace game::ad
