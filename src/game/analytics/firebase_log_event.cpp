/*
 * Passes events to the app analytics once its initializer reports ready; the single-parameter form
 * wraps its pair in a one-entry list and goes through the same check in the other overload.
 */
#include "game/analytics/firebase_log_event.h"

#include "engine/services/app_analytics.h"
#include "game/analytics/sdk_initializers.h"

namespace game::analytics {

using namespace engine;

void FirebaseLogEvent::LogEvent(std::string_view name, const AnalyticsProperties& parameters) {
    if (FirebaseInitializer::IsInitialized()) AppAnalytics::Get().LogEvent(name, parameters);
}

void FirebaseLogEvent::LogEvent(std::string_view name, std::string parameterName,
                                AnalyticsValue parameterValue) {
    LogEvent(name, {{std::move(parameterName), std::move(parameterValue)}});
}

}  // namespace game::analytics
