/*
 * When the scene starts this component, it builds the services and then hands control to the
 * game's state manager.
 */
#include "game/core/game_initializer.h"

#include "engine/core/fields.h"
#include "engine/host/fatal_error.h"
#include "engine/ui/event_system.h"
#include "game/core/game.h"
#include "game/state/initialize_state.h"

namespace game {

REGISTER_COMPONENT(GameInitializer);

void GameInitializer::Describe(engine::Fields& fields) {
    fields("eventSystem", _eventSystem);
}

void GameInitializer::Start() {
    try {
        Game::Init(*_eventSystem);
    } catch (const std::exception& error) {
        // Returns before the transition, so that no state is entered on services that are only
        // partly built.
        return engine::FatalError::Report(std::string("the game cannot start: ") + error.what());
    }
    Game::GetStateManager().TransitionTo(std::make_unique<state::InitializeState>());
}

}  // namespace game
