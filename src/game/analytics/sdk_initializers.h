#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/action.h"

namespace engine {
struct Attribution;
}

/// The start-up of the four analytics services, in the order in which they are started. Their ids and
/// addresses are settings.
namespace game::analytics {

/// Product analytics, whose id for this installation is the user's id everywhere else.
struct TDAnalyticsInitializer {
    static constexpr std::string_view DISTINCT_ID_KEY = "ta_distinct_id";

    struct Identity {
        std::string distinctId;
        std::map<std::string, std::string> additionalData;  ///< The same id, under DISTINCT_ID_KEY.
    };

    static const std::string& APP_ID();
    static const std::string& SERVER_URL();

    static Identity Initialize();
};

/// Attribution. What it learns of the install goes to the player model and to the product analytics.
struct AdjustInitializer {
    static const std::string& APP_ID();

    static void Initialize(std::string_view distinctId, bool isDebug);
    static void OnAttributionChanged(const engine::Attribution& attribution);

    // An empty text changes nothing.

    static void HandleMediaSource(std::string_view source);
    static void HandleCampaign(std::string_view campaign);
};

/// The social network's app events.
struct FacebookInitializer {
    /// Reports that the game was opened, starting the service first when it has not been.
    static void Initialize();
    static void InitCallback();
    /// The same again on a resume.
    static void OnApplicationPause(bool isPaused);
};

/// App analytics and its crash reporter, which are ready only some time after `Initialize`, if ever.
struct FirebaseInitializer {
    struct InitializedEvent {
        /// Runs the handler at once when the service is ready already.
        void Add(engine::Action<> handler) const;
        void Remove(const engine::Action<>& handler) const;
    };

    static constexpr InitializedEvent onInitialized{};

    static void Initialize(std::string userId);
    /// Any thread may ask.
    static bool IsInitialized();
};

}  // namespace game::analytics
