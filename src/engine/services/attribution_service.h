#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/services/service.h"

namespace engine {

/// Where an install came from, and what it cost.
struct Attribution {
    std::string network;
    std::string campaign;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error, Suppress };

    std::string appToken;
    Environment environment = Environment::Production;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool isCostDataInAttributionEnabled = false;
    Action<const Attribution&> onAttributionChanged;
};

/// What one ad impression earned.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// Ties installs and revenue to the campaigns that brought them. Any thread may track; answers come on the
/// main thread.
class AttributionService : public Service<AttributionService> {
public:
    /// Keeps its records in "analytics/attribution.jsonl" in the data folder. To it every install is organic.
    static std::unique_ptr<AttributionService> CreateLocal();

    /// Goes with every later record.
    virtual void AddGlobalCallbackParameter(std::string_view name, std::string_view value) = 0;
    virtual void Start(AttributionConfig config) = 0;
    virtual void GetAttribution(Action<const Attribution&> answer) = 0;

    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace engine
