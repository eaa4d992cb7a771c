#include "game/state/game_state_base.h"

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace game::state {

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
