#pragma once

#include "engine/scene/routine.h"
#include "zelkan/routine/coroutine_updater.h"
#include "zelkan/state/state_base.h"
#include "zelkan/state/state_manager.h"

namespace game::state {

/// A stage in the game's life. It has a runner from entry to exit, so no routine of its own outlasts it.
class GameStateBase : public zelkan::state::StateBase {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) {
        return _runner->StartRoutine(std::move(routine));
    }
    void StopRoutine(const engine::RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines() { _runner->StopAllRoutines(); }

protected:
    /// Whether a loading screen that has waited this many seconds for the graphics device to prepare its
    /// shaders may go: so the screen after it does not compile them in its first frames. It waits a second
    /// at most.
    static bool HasWaitedForWarmUp(double seconds);

    virtual void OnEnterState() = 0;
    virtual void OnExitState() = 0;

    void OnSuspend() override {}
    void OnResume() override {}
    void OnUpdate(float) override {}

private:
    void OnEnter() final;
    void OnExit() final;

    engine::Ref<zelkan::routine::CoroutineUpdater> _runner;
};

/// The stack of the game's states.
class GameStateManager : public zelkan::state::StateManager<GameStateBase> {};

}  // namespace game::state
