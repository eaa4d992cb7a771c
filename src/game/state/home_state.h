#pragma once

#include "game/state/game_state_base.h"

namespace zelkan::ui {
class UIBase;
}

namespace game::state {

/// The home screen.
class HomeState : public GameStateBase {
public:
    /// Leaves the current state for a new HomeState.
    static void Enter();

private:
    void OnEnterState() override;
    void OnExitState() override;

    engine::Ref<zelkan::ui::UIBase> _homeUI;
};

}  // namespace game::state
