#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/services/analytics_value.h"
#include "engine/services/service.h"

namespace engine {

/// A social network's app events. Any thread may log one.
class SocialAnalytics : public Service<SocialAnalytics> {
public:
    /// Keeps its records in "analytics/social.jsonl" in the data folder.
    static std::unique_ptr<SocialAnalytics> CreateLocal();

    /// Calls `done` on the main thread once it has tried, whether or not that worked.
    virtual void Initialize(Action<> done) = 0;
    virtual bool IsInitialized() const = 0;

    /// Reports that the player has opened the game.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum = {},
                             const AnalyticsProperties& parameters = {}) = 0;
    virtual void LogPurchase(double amount, std::string_view currency,
                             const AnalyticsProperties& parameters = {}) = 0;
};

}  // namespace engine
