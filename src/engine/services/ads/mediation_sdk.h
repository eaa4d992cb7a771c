#pragma once

#include <string>

#include "engine/services/ads/ad_events.h"
#include "engine/services/service.h"

namespace engine {

enum class MediationFormat { Banner, Interstitial, Rewarded };

/// An ad mediation SDK: it sells each ad unit to one of many networks and says what that pays.
class MediationSdk : public Service<MediationSdk> {
public:
    struct Options {
        std::string userId;
        bool isCreativeDebuggerEnabled = true;
    };

    struct Configuration {
        std::string countryCode;
    };

    /// Serves HouseAds.
    static std::unique_ptr<MediationSdk> CreateLocal();

    virtual void Initialize(const Options& options, Action<const Configuration&> onInitialized) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// One set of events serves every unit of a format.
    virtual AdEvents& Events(MediationFormat format) = 0;

    // Interstitial and rewarded units, which hold one ad at a time.

    virtual void Load(MediationFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(MediationFormat format, const std::string& unitId) = 0;

    /// Makes a hidden banner at the bottom centre of the screen and loads its first ad.
    virtual void CreateBanner(const std::string& unitId) = 0;
    /// From now on the SDK replaces the ad by itself, and reports each new one as loaded.
    virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
};

}  // namespace engine
