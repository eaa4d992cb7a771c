#include "game/state/game_state_base.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/render/graphics.h"

namespace game::state {

namespace {

constexpr double LONGEST_WARM_UP_WAIT = 1;

}  // namespace

bool GameStateBase::HasWaitedForWarmUp(double seconds) {
    return !engine::Graphics::IsWarmingUp() || seconds > LONGEST_WARM_UP_WAIT;
}

void GameStateBase::OnEnter() {
    _runner = zelkan::routine::CoroutineUpdater::Get(engine::TypeName(typeid(*this)));
    OnEnterState();
}

void GameStateBase::OnExit() {
    // Whatever goes wrong, the routines must stop before the state is destroyed.
    engine::LogExceptions([this] { OnExitState(); });
    if (_runner) _runner->Dispose();
    _runner = nullptr;
}

}  // namespace game::state
