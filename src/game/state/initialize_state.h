#pragma once

#include "game/state/game_state_base.h"

namespace game::state {

/// Start-up: starts the outside services, brings the save up to date, and loads the language and the screens'
/// scene.
class InitializeState : public GameStateBase {
private:
    void OnEnterState() override;
    void OnExitState() override;

    engine::Routine Initialize();
};

}  // namespace game::state
