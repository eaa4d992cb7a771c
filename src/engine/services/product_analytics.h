#pragma once

#include "engine/services/analytics_value.h"
#include "engine/services/service.h"

namespace engine {

/// Records what players do. Any thread may report to it, and no call waits for a disk or a network.
class ProductAnalytics : public Service<ProductAnalytics> {
public:
    /// Keeps its records in "analytics/product.jsonl" in the data folder.
    static std::unique_ptr<ProductAnalytics> CreateLocal();

    /// Has it record the install, and each start and end of the program, by itself. Before `Initialize`.
    virtual void EnableAutoTrack() = 0;
    virtual void Initialize(std::string_view appId, std::string_view serverUrl) = 0;
    /// Has it write each record to the engine log as well.
    virtual void EnableLog(bool enabled) = 0;
    /// Stands for this installation, from one start to the next.
    virtual std::string DistinctId() = 0;

    /// Records an event with the super properties and then its own, which win.
    virtual void Track(std::string_view name, const AnalyticsProperties& properties = {}) = 0;

    /// Sends what is queued without waiting for more to gather.
    virtual void Flush() = 0;

    /// These go with every later event of this run of the program.
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    virtual void UnsetSuperProperty(std::string_view name) = 0;

    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    /// Sets those that have never been set.
    virtual void UserSetOnce(const AnalyticsProperties& properties) = 0;
    /// Adds to numbers, which start from 0.
    virtual void UserAdd(const AnalyticsProperties& properties) = 0;
};

}  // namespace engine
