#pragma once

#include "engine/core/action.h"
#include "engine/services/analytics_value.h"
#include "engine/services/service.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// App analytics, with its crash reporter. Any thread may log an event.
class AppAnalytics : public Service<AppAnalytics> {
public:
    // The names that the service gives a meaning to.

    static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
    static constexpr const char* PARAMETER_VALUE = "value";
    static constexpr const char* PARAMETER_CURRENCY = "currency";

    /// Keeps its records in "analytics/app.jsonl" in the data folder.
    static std::unique_ptr<AppAnalytics> CreateLocal();

    /// Finds out whether the service can run here, and answers in a later step on the main thread.
    virtual void CheckDependencies(Action<DependencyStatus> answer) = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCrashReporterUserId(std::string_view id) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsProperties& parameters) = 0;
};

}  // namespace engine
