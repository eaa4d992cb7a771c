/*
 * Starts the analytics services and ties them together through one user id. Product analytics has
 * to come first: its start yields the distinct id that attribution takes as a parameter, and it
 * receives what attribution learns. Attribution answers through a callback that fills the player
 * model and the user properties. App analytics becomes ready only after an asynchronous check,
 * which sets a shared flag and then runs the waiting handlers.
 */
#include "game/analytics/sdk_initializers.h"

#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "engine/services/app_analytics.h"
#include "engine/services/attribution_service.h"
#include "engine/services/product_analytics.h"
#include "engine/services/social_analytics.h"
#include "game/core/game.h"
#include "game/model/models.h"

namespace game::analytics {

using namespace engine;

const std::string& TDAnalyticsInitializer::APP_ID() {
    return Settings::Get().productAnalyticsAppId;
}

const std::string& TDAnalyticsInitializer::SERVER_URL() {
    return Settings::Get().productAnalyticsUrl;
}

TDAnalyticsInitializer::Identity TDAnalyticsInitializer::Initialize() {
    ProductAnalytics& service = ProductAnalytics::Get();
    service.EnableAutoTrack();
    service.Initialize(APP_ID(), SERVER_URL());
    service.EnableLog(true);
    // Read after the service has been initialised, then returned twice: as plain text, and in a
    // map for callers that pass on extra data by key.
    const std::string id = service.DistinctId();
    return {id, {{std::string(DISTINCT_ID_KEY), id}}};
}

const std::string& AdjustInitializer::APP_ID() {
    return Settings::Get().attributionAppToken;
}

void AdjustInitializer::Initialize(std::string_view distinctId, bool isDebug) {
    using Environment = AttributionConfig::Environment;
    AttributionService& service = AttributionService::Get();
    // Registered before Start, so that the id is in place when the service begins to send.
    service.AddGlobalCallbackParameter(TDAnalyticsInitializer::DISTINCT_ID_KEY, distinctId);
    // A debug run gives Sandbox with allowSuppressLogLevel off, and any other run gives Production
    // with it on. The log level is Verbose in both.
    service.Start({
        .appToken = APP_ID(),
        .environment = isDebug ? Environment::Sandbox : Environment::Production,
        .allowSuppressLogLevel = !isDebug,
        .logLevel = AttributionConfig::LogLevel::Verbose,
        .isCostDataInAttributionEnabled = true,
        .onAttributionChanged = &OnAttributionChanged,
    });
    // Asks for the attribution as well as listening for changes, with the same handler for both.
    // The handler must therefore cope with hearing the same values twice.
    service.GetAttribution(&OnAttributionChanged);
}

void AdjustInitializer::OnAttributionChanged(const Attribution& attribution) {
    HandleMediaSource(attribution.network);
    HandleCampaign(attribution.campaign);
    GameAnalytics::UpdateUserSetOnce_Cost(attribution.costAmount.value_or(0), attribution.costCurrency);
}

void AdjustInitializer::HandleMediaSource(std::string_view source) {
    if (source.empty()) return;
    // The model is handed every source that arrives, while the user property below keeps its first
    // one.
    Game::GetModels().GetPlayerModel().SetMediaSource(source);
    GameAnalytics::UpdateUserSetOnce_Source(source);
}

void AdjustInitializer::HandleCampaign(std::string_view campaign) {
    if (campaign.empty()) return;
    Game::GetModels().GetPlayerModel().SetCampaign(campaign);
    GameAnalytics::UpdateUserSetOnce_Campaign(campaign);
}

void FacebookInitializer::Initialize() {
    SocialAnalytics& service = SocialAnalytics::Get();
    // The first call only starts the service and leaves the activation to InitCallback. Later
    // calls activate directly.
    service.IsInitialized() ? service.ActivateApp() : service.Initialize(&InitCallback);
}

void FacebookInitializer::InitCallback() {
    SocialAnalytics& service = SocialAnalytics::Get();
    // Asks again because the callback also runs when the start has failed.
    service.IsInitialized() ? service.ActivateApp() : Log::Info("the social SDK failed to initialise");
}

void FacebookInitializer::OnApplicationPause(bool isPaused) {
    // Going through Initialize means that a resume also retries a start that failed earlier.
    if (!isPaused) Initialize();
}

namespace {

struct Readiness {
    // Clears the static flag with its world, so that the next world does not begin as ready.
    ~Readiness() { isInitialized = false; }

    /// Outside the world, which only the main thread may look into.
    static inline std::atomic<bool> isInitialized = false;
    Event<> onInitializedCallback;
};

// The ids are set and the flag is raised before the handlers run, so a handler finds the service
// ready and the user known. With any other status the flag stays down and the waiting handlers are
// not called.
void OnDependenciesChecked(DependencyStatus status, const std::string& userId) {
    if (status != DependencyStatus::Available)
        return Log::Error("the app analytics' dependencies are not met: {}", EnumName(status));
    Readiness& readiness = World::Get<Readiness>();
    readiness.isInitialized = true;
    AppAnalytics::Get().SetUserId(userId);
    AppAnalytics::Get().SetCrashReporterUserId(userId);
    Log::Info("the app analytics' dependencies are ready");
    readiness.onInitializedCallback();
}

}  // namespace

void FirebaseInitializer::InitializedEvent::Add(Action<> handler) const {
    // A handler that runs at once is not stored, so it does not run again when the event fires.
    IsInitialized() ? handler() : World::Get<Readiness>().onInitializedCallback.Add(std::move(handler));
}

void FirebaseInitializer::InitializedEvent::Remove(const Action<>& handler) const {
    World::Get<Readiness>().onInitializedCallback.Remove(handler);
}

void FirebaseInitializer::Initialize(std::string userId) {
    // The lambda holds its own copy of the id, because the check may finish after this call has
    // returned.
    AppAnalytics::Get().CheckDependencies(
        [userId](DependencyStatus status) { OnDependenciesChecked(status, userId); });
}

bool FirebaseInitializer::IsInitialized() {
    return Readiness::isInitialized;
}

}  // namespace game::analytics
