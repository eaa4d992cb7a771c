#pragma once

#include "engine/services/analytics_value.h"

namespace game::analytics {

/// Events for the app analytics, from any thread. One that comes before the service is ready is dropped.
struct FirebaseLogEvent {
    static void LogEvent(std::string_view name, const engine::AnalyticsProperties& parameters = {});
    static void LogEvent(std::string_view name, std::string parameterName,
                         engine::AnalyticsValue parameterValue);
};

}  // namespace game::analytics
