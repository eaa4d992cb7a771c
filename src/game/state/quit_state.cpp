/*
 * Forces a save before asking the application to quit, so that shutdown cannot overtake it.
 */
#include "game/state/quit_state.h"

#include "engine/host/application.h"
#include "game/core/game.h"
#include "game/data/data_save_service.h"

namespace game::state {

void QuitState::OnEnterState() {
    Game::GetDataSaveService().ForceSave();
    engine::Application::Quit();
}

}  // namespace game::state
