#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/services/service.h"

namespace engine {

enum class AppState { Background, Foreground };

/// One loaded app-open ad, which shows once. Letting go of it destroys it.
class AppOpenAd {
public:
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    struct PaidValue {
        int64_t micros = 0;  ///< Millionths of the currency's unit.
        std::string currencyCode;
        Precision precision = Precision::Unknown;
    };

    struct ResponseInfo {
        std::string mediationAdapterClassName;
        std::string text;  ///< All that the server said, for the log.
    };

    virtual ~AppOpenAd() = default;

    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual int64_t PlacementId() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;

    Event<const PaidValue&> onAdPaid;
    Event<> onFullScreenContentClosed;
    Event<const std::string&> onFullScreenContentFailed;
};

/// An SDK for the ads that greet a player who opens the app. It calls back on the main thread.
class AppOpenSdk : public Service<AppOpenSdk> {
public:
    struct Options {
        std::vector<std::string> testDeviceIds;
    };

    struct AdapterStatus {
        std::string name;
        bool isReady = false;
    };

    /// The ad, or else null and the reason.
    using LoadCallback = Action<std::shared_ptr<AppOpenAd>, const std::string&>;

    /// Serves HouseAds.
    static std::unique_ptr<AppOpenSdk> CreateLocal();

    virtual void Initialize(const Options& options,
                            Action<const std::vector<AdapterStatus>&> onInitialized) = 0;
    virtual void Load(const std::string& unitId, LoadCallback onLoaded) = 0;

    /// Raised whether or not the SDK was started, and possibly on another thread.
    Event<AppState> onAppStateChanged;
};

}  // namespace engine
