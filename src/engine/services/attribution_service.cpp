/*
 * Records attribution calls in a local journal and answers queries with a fixed organic
 * attribution. Start, events and ad revenue go through one method that merges in the global
 * parameters gathered so far, so a parameter reaches only records made after it was added. One
 * mutex covers both the parameters and the writing of a record.
 */
#include "engine/services/attribution_service.h"

#include "engine/services/analytics_journal.h"
#include "engine/services/analytics_value.h"
#include "engine/services/later_answers.h"

namespace engine {

namespace {

/// Its attribution never changes, so it has no use for the handler in the configuration.
class LocalAttributionService final : public AttributionService {
public:
    void AddGlobalCallbackParameter(std::string_view name, std::string_view value) override {
        const std::scoped_lock lock(_mutex);
        _globalParameters[name] = value;
    }

    void Start(AttributionConfig config) override {
        Record("start", {},
               {{"appToken", config.appToken},
                {"environment", config.environment},
                {"logLevel", config.logLevel},
                {"allowSuppressLogLevel", config.allowSuppressLogLevel},
                {"costData", config.isCostDataInAttributionEnabled}});
    }

    void GetAttribution(Action<const Attribution&> answer) override {
        // The Attribution is a temporary that lives only for this call, so a handler must copy
        // what it wants to keep. Its cost amount stays unset, which differs from a cost of 0.
        LaterAnswers::Post([answer] { answer({.network = "Organic"}); });
    }

    void TrackEvent(std::string_view token) override { Record("event", token, {}); }

    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        Record("ad_revenue", {},
               {{"source", revenue.source},
                {"revenue", revenue.revenue},
                {"currency", revenue.currency},
                {"network", revenue.network},
                {"unit", revenue.unit},
                {"placement", revenue.placement}});
    }

private:
    void Record(std::string_view type, std::string_view name, const AnalyticsProperties& properties) {
        const std::scoped_lock lock(_mutex);
        // The global parameters are not moved from, as later records need them too.
        _journal.Add(type, name, ToValue(properties, _globalParameters));
    }

    AnalyticsJournal& _journal = AnalyticsJournal::Named("attribution");
    std::mutex _mutex;
    Value _globalParameters = Value::Map();
};

}  // namespace

std::unique_ptr<AttributionService> AttributionService::CreateLocal() {
    return std::make_unique<LocalAttributionService>();
}

}  // namespace engine
