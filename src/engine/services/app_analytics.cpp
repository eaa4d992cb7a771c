/*
 * Turns user ids and events into records in the journal named "app"; the two kinds of user id
 * share a record type and differ in the key they set. The dependency check leaves the journal
 * alone and answers Available by way of LaterAnswers, so the answer arrives only after the asking
 * call has returned.
 */
#include "engine/services/app_analytics.h"

#include "engine/services/analytics_journal.h"
#include "engine/services/later_answers.h"

namespace engine {

namespace {

class LocalAppAnalytics final : public AppAnalytics {
public:
    void CheckDependencies(Action<DependencyStatus> answer) override {
        LaterAnswers::Post([answer] { answer(DependencyStatus::Available); });
    }

    void SetUserId(std::string_view id) override { _journal.Add("user_set", {}, Value::Map{{"userId", id}}); }

    void SetCrashReporterUserId(std::string_view id) override {
        _journal.Add("user_set", {}, Value::Map{{"crashReporterUserId", id}});
    }

    void LogEvent(std::string_view name, const AnalyticsProperties& parameters) override {
        _journal.Add("event", name, ToValue(parameters));
    }

private:
    AnalyticsJournal& _journal = AnalyticsJournal::Named("app");
};

}  // namespace

std::unique_ptr<AppAnalytics> AppAnalytics::CreateLocal() {
    return std::make_unique<LocalAppAnalytics>();
}

}  // namespace engine
