/*
 * Serves banner, interstitial and rewarded ads from house ad units. Units and banners are kept by
 * unit id in separate maps, and all those of one format report to the same `AdEvents`.
 * Interstitial and rewarded units are made when first loaded or shown, whereas a banner has to be
 * created before the other banner calls have an effect. A banner loads on its own, and takes up a
 * loaded ad only while it is shown.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/services/ads/house_ad_unit.h"
#include "engine/services/ads/mediation_sdk.h"

namespace engine {
namespace {

/// The strip at the bottom. Each ad that it loads is paid for once, when it is first seen.
class HouseBanner : public Object {
public:
    HouseBanner(const std::string& unitId, AdEvents& events) : _unit(unitId, events) {
        // The events are shared by all banners, so this also runs when another one loads.
        // `Present` therefore goes by the state of its own unit. Subscribing comes before the
        // first load, so that its event is not missed.
        events.onLoaded.Add(this, [this](const AdInfo&) { Present(); });
        _unit.Load();
    }

    void StartAutoRefresh() {
        // The flag is set and its old value tested in one go. A second call would otherwise start
        // a second chain of refreshes beside the first.
        if (!std::exchange(_isRefreshing, true)) ScheduleRefresh();
    }

    void Show() {
        if (!std::exchange(_isShown, true)) Present();
    }

    void Hide() {
        _isShown = false;
        HouseAds::Get().HideBanner();
    }

private:
    static constexpr double REFRESH_SECONDS = 30;

    void Present() {
        // An ad that loads while the banner is hidden stays unconsumed in the unit until `Show`
        // comes here again.
        if (!_isShown) return;
        if (_unit.IsReady()) {
            _unit.Consume();
            // Stays set once the ad is consumed and the unit is no longer ready, so a banner that
            // was hidden can come back with the same ad.
            _hasAd = true;
        }
        if (_hasAd) LogExceptions([] { HouseAds::Get().ShowBanner(); });
    }

    void ScheduleRefresh() {
        HouseAds::Get().After(REFRESH_SECONDS, {this, [this] { Refresh(); }});
    }

    void Refresh() {
        // A hidden banner needs only something to come back with.
        if (_isShown || !(_hasAd || _unit.IsReady())) _unit.Load();
        // Goes on even when nothing was loaded, so that a hidden banner is refreshed again after
        // it returns.
        ScheduleRefresh();
    }

    HouseAdUnit _unit;
    bool _isShown = false;
    bool _hasAd = false;
    bool _isRefreshing = false;
};

class HouseMediationSdk : public MediationSdk {
public:
    void Initialize(const Options&, Action<const Configuration&> onInitialized) override {
        HouseAds::Get().After(HouseAds::START_SECONDS,
                              [onInitialized] { onInitialized({Application::Device().country}); });
    }

    void ShowMediationDebugger() override {
        const Settings::Ads& ads = Settings::Get().ads;
        Log::Info("House ads: fill {}, network \"{}\", {} USD an impression, rewards after {} s", ads.fill,
                  ads.network, ads.revenue, ads.rewardSeconds);
    }

    AdEvents& Events(MediationFormat format) override { return _events[format]; }

    void Load(MediationFormat format, const std::string& unitId) override { Unit(format, unitId).Load(); }

    bool IsReady(const std::string& unitId) const override {
        const auto unit = _units.find(unitId);
        return unit != _units.end() && unit->second.IsReady();
    }

    void Show(MediationFormat format, const std::string& unitId) override {
        Unit(format, unitId).Show(format == MediationFormat::Rewarded);
    }

    void CreateBanner(const std::string& unitId) override {
        // Does nothing for an id that already has a banner: no second banner and no further load.
        _banners.try_emplace(unitId, unitId, Events(MediationFormat::Banner));
    }

    void StartBannerAutoRefresh(const std::string& unitId) override {
        WithBanner(unitId, &HouseBanner::StartAutoRefresh);
    }
    void ShowBanner(const std::string& unitId) override { WithBanner(unitId, &HouseBanner::Show); }
    void HideBanner(const std::string& unitId) override { WithBanner(unitId, &HouseBanner::Hide); }

private:
    HouseAdUnit& Unit(MediationFormat format, const std::string& unitId) {
        // The format counts only on first use. After that the id stays with the events of the
        // format it was made for.
        const auto [entry, isNew] = _units.try_emplace(unitId, unitId, Events(format));
        HouseAdUnit& unit = entry->second;
        // Mediation has no event for an expiry: it replaces the ad by itself.
        if (isNew) unit.onExpired.Add(&unit, &HouseAdUnit::Load);
        return unit;
    }

    void WithBanner(const std::string& unitId, void (HouseBanner::*operation)()) {
        if (const auto banner = _banners.find(unitId); banner != _banners.end())
            (banner->second.*operation)();
    }

    // Units and banners are constructed with references into this map. Its entries keep their
    // addresses as others are added, and being declared first it is destroyed last.
    std::map<MediationFormat, AdEvents> _events;
    std::map<std::string, HouseAdUnit> _units;
    std::map<std::string, HouseBanner> _banners;
};

}  // namespace

std::unique_ptr<MediationSdk> MediationSdk::CreateLocal() {
    return std::make_unique<HouseMediationSdk>();
}

}  // namespace engine
