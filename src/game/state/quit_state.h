#pragma once

#include "game/state/game_state_base.h"

namespace game::state {

/// Saves and ends the program. It is pushed over whatever state is current, and never left.
class QuitState : public GameStateBase {
private:
    void OnEnterState() override;
    void OnExitState() override {}
};

}  // namespace game::state
