/*
 * Drives a component through waking, enabling, disabling and shutdown, and keeps the routines it
 * has started. Flags record how far it has come, and each is set before the matching callback
 * runs, so a callback that calls back in here sees the new state. `SyncLife` compares the wanted
 * state with the current one, and does nothing until `Wake` has succeeded in marking the component
 * awake.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    SyncLife();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Being disabled does not prevent a start; only an inactive object or a shutdown does.
    if (!_owner->IsActiveInHierarchy() || _isShutDown) {
        Log::Error("a routine cannot start on the inactive object {}", _owner->Path());
        return {};
    }
    const auto run = RoutineRun::Make(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    // Stored before the first `Resume`, so that a routine which deactivates its own object is
    // among those stopped.
    _routines.emplace_back(run);
    World::Get<RoutineScheduler>().Add(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so code run by `Stop` can change `_routines` without upsetting
    // this loop.
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::SetUpdating(bool updating) {
    _isUpdating = updating;
    if (updating && _isLive) World::Get<UpdateLoop>().Enlist(*this);
}

void Component::Wake() {
    if (_isAwake || _isShutDown || !_owner->IsActiveInHierarchy()) return;
    _isAwake = true;
    LogExceptions([&] { Awake(); });
}

void Component::SyncLife() {
    if (!_isAwake) return;
    // Shutdown counts as a reason not to live, which is how `Shutdown` gets `OnDisable` called
    // before `OnDestroy`.
    const bool shouldLive = _isEnabled && !_isShutDown && _owner->IsActiveInHierarchy();
    if (shouldLive == _isLive) return;
    _isLive = shouldLive;
    if (_isLive) World::Get<UpdateLoop>().Enlist(*this);
    LogExceptions([&] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(_isShutDown, true)) return;
    SyncLife();
    StopAllRoutines();
    if (_isAwake) LogExceptions([&] { OnDestroy(); });
}

void Component::StopCalling(Tick tick) {
    // `SetUpdating(true)` does not bring this flag back.
    _wantsTick[tick] = false;
}

bool RegisterComponent(std::string_view name, Component::Factory factory) {
    return Registry<Component::Factory>::Add(name, factory);
}

}  // namespace engine
