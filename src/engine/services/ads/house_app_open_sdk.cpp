/*
 * Serves app open ads from house ad units, turning the events of each unit into the callbacks of
 * an `AppOpenAd`. A load takes an ad from `_failed` or makes a new one, and keeps it in `_loading`
 * until the unit reports how it went. Success hands the ad over to the load callback and drops it
 * from the lists; failure moves it to `_failed` and passes on a null ad with the error.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/host/application.h"
#include "engine/scene/world.h"
#include "engine/services/ads/app_open_sdk.h"
#include "engine/services/ads/house_ad_unit.h"

namespace engine {
namespace {

constexpr double MICROS_A_DOLLAR = 1e6;

class HouseAppOpenAd : public AppOpenAd {
public:
    explicit HouseAppOpenAd(const std::string& unitId) : unit(unitId, events) {
        events.onRevenuePaid.Add([this](const AdInfo& ad) {
            // Rounds to the nearest micro, since the product can fall just below a whole number:
            // 0.0125 dollars becomes 12500.
            onAdPaid({std::llround(ad.revenue * MICROS_A_DOLLAR), "USD", Precision::Precise});
        });
        events.onHidden.Add([this](const AdInfo&) { onFullScreenContentClosed(); });
        events.onDisplayFailed.Add([this](const std::string& error) { onFullScreenContentFailed(error); });
    }

    std::optional<ResponseInfo> GetResponseInfo() const override {
        const AdInfo& ad = unit.Info();
        return ResponseInfo{ad.network, fmt::format("unit {}, network {}", ad.unitId, ad.network)};
    }

    int64_t PlacementId() const override { return 0; }
    bool CanShowAd() const override { return unit.IsReady(); }
    void Show() override { unit.Show(false); }

    // Declared before `unit`, which is constructed with it, so that it is also destroyed after it.
    AdEvents events;
    HouseAdUnit unit;
    AppOpenSdk::LoadCallback onLoaded;  ///< For the load under way.
};

class HouseAppOpenSdk : public AppOpenSdk {
public:
    HouseAppOpenSdk() {
        Application::OnForeground().Add(this, [this] { onAppStateChanged(AppState::Foreground); });
        // The event comes for both pausing and resuming. Only the pause counts here, as the way
        // back is told by `OnForeground`.
        Application::OnPause().Add(this, [this](bool isPaused) {
            if (isPaused) onAppStateChanged(AppState::Background);
        });
    }

    void Initialize(const Options&, Action<const std::vector<AdapterStatus>&> onInitialized) override {
        HouseAds::Get().After(HouseAds::START_SECONDS, [onInitialized] {
            onInitialized({{"HouseAds", true}});
        });
    }

    void Load(const std::string& unitId, LoadCallback onLoaded) override {
        HouseAppOpenAd& ad = Unused(unitId);
        // Set before the load begins, so that the handlers find it however soon the load ends.
        ad.onLoaded = std::move(onLoaded);
        ad.unit.Load();
    }

private:
    /// An ad of the unit whose load failed, which nobody was given, or else a new one; listed as loading. So
    /// loads that fail again and again subscribe, and allocate, only once.
    HouseAppOpenAd& Unused(const std::string& unitId) {
        const auto failed = std::ranges::find(
            _failed, unitId, [](const auto& ad) -> const std::string& { return ad->unit.Info().unitId; });
        if (failed != _failed.end()) {
            // Only the handle moves between the lists. The ad keeps its address, so the handlers
            // that captured it still hold good.
            HouseAppOpenAd& ad = *_loading.emplace_back(std::move(*failed));
            _failed.erase(failed);
            return ad;
        }
        HouseAppOpenAd* ad = _loading.emplace_back(std::make_shared<HouseAppOpenAd>(unitId)).get();
        // The handlers capture a plain pointer, because a shared one stored in the ad's own events
        // would keep the ad alive for ever.
        ad->events.onLoaded.Add(
            [this, ad](const AdInfo&) { std::exchange(ad->onLoaded, {})(HandOver(ad), ""); });
        ad->events.onLoadFailed.Add([this, ad](const std::string& error) {
            const auto entry = std::ranges::find(_loading, ad, &std::shared_ptr<HouseAppOpenAd>::get);
            // The ad is listed as failed, and its callback taken out, before that callback runs. A
            // callback that loads the same unit again at once can then reuse this ad and set a new
            // callback on it.
            _failed.push_back(std::move(*entry));
            _loading.erase(entry);
            std::exchange(ad->onLoaded, {})(nullptr, error);
        });
        return *ad;
    }

    /// Lets go of an ad whose load has ended, though not before it has finished telling of that.
    std::shared_ptr<AppOpenAd> HandOver(HouseAppOpenAd* ad) {
        const auto entry = std::ranges::find(_loading, ad, &std::shared_ptr<HouseAppOpenAd>::get);
        // Copied before the erase, which could otherwise drop the last handle and destroy the ad
        // in the middle of its own event.
        const std::shared_ptr<HouseAppOpenAd> loaded = *entry;
        _loading.erase(entry);
        World::KeepUntilEndOfStep(loaded);
        return loaded;
    }

    std::vector<std::shared_ptr<HouseAppOpenAd>> _loading;
    std::vector<std::shared_ptr<HouseAppOpenAd>> _failed;  ///< Ads whose load failed, for the next loads.
};

}  // namespace

std::unique_ptr<AppOpenSdk> AppOpenSdk::CreateLocal() {
    return std::make_unique<HouseAppOpenSdk>();
}

}  // namespace engine
