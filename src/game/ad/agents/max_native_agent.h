#pragma once

#include <optional>

#include "game/ad/agents/format_agents.h"
#include "game/ad/agents/max_native_android.h"

namespace game::ad {

/// A native unit of the mediation SDK, reached through the Java plug-in. The plug-in calls back on its own
/// thread; each callback is handed to the main thread whole, so nothing here is ever touched from there.
class MaxNativeAgent : public NativeAgent {
public:
    /// What the plug-in says of an ad. A field that it leaves out, or sends as null, is empty.
    struct MaxNativeAdData {
        /// Raises DataError for anything but a JSON object whose fields are of the right kinds.
        static MaxNativeAdData FromJson(std::string_view json);

        std::string network;
        double revenue = 0;
        std::string precision;
        std::string network_placement;
        std::string placement;
    };

    explicit MaxNativeAgent(std::string unitId)
        : NativeAgent("MaxNativeAgent", Platform::Max, std::move(unitId)) {}

    void OnLoadFail(const std::string& error) { HandleOnFail(error); }

private:
    void OnInit() override;
    void OnLoad() override;
    bool IsAdReady() const override { return _maxNativeAndroid && _maxNativeAndroid->CanShow(); }
    void OnShow() override { _maxNativeAndroid->Show(); }

    /// A callback for any thread that has `handler` run on the main one.
    template <class... Args>
    engine::Action<Args...> OnMainThread(void (MaxNativeAgent::*handler)(Args...));

    void OnRevenuePaidEvent(const std::string& json);
    void OnNativeAdLoadedEvent(const std::string& json);
    void OnNativeAdLoadFailedEvent(const std::string& error);
    void OnNativeAdClickedEvent(const std::string& json);
    void OnAdClosedEvent(bool byUser);
    void OnNativeAdExpiredEvent();

    /// Nothing, after an error in the log, when the text is malformed.
    std::optional<engine::AdInfo> Read(const std::string& json) const;
    void LogEvent(std::string_view event) const;

    std::optional<MaxNativeAndroid> _maxNativeAndroid;
};

}  // namespace game::ad
