#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace zelkan::routine {

/// A pooled, persistent host for the routines of something that is no component, and the way from any thread
/// back to the main one.
///
///     _runner = CoroutineUpdater::Get("Downloads");  // An engine::Ref<CoroutineUpdater>.
///     _runner->StartRoutine(Fetch());
///     _runner->Dispose();
class CoroutineUpdater : public engine::Component {
public:
    static constexpr std::string_view INACTIVE_NAME = "[Inactive]";

    /// An idle or new runner, whose object bears `name`. It is the caller's until released.
    static CoroutineUpdater& Get(std::string name);

    /// Stops its routines and returns it to the pool; queued actions still run. Raises `invalid_argument` for
    /// null and `logic_error` for a runner that is idle already.
    static void Release(CoroutineUpdater* coroutineUpdater);
    void Dispose() { Release(this); }

    /// Queues `action` for the next update. Any thread may call it. An action whose owner has gone by then is
    /// dropped, and one that throws is logged.
    void InvokeOnMainThread(engine::Action<> action);

    CoroutineUpdater();

private:
    /// The actions of a step for which the two lists have room from the start, so that they need not grow
    /// when the first few come, in the middle of play.
    static constexpr size_t ACTIONS_RESERVED = 8;

    void Update() override;

    std::mutex _mutex;  ///< Guards `_actions`.
    std::vector<engine::Action<>> _actions;
    std::vector<engine::Action<>> _actionsToExecute;
    std::atomic<bool> _isActionsEmpty = true;
};

}  // namespace zelkan::routine
