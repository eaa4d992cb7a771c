#include "game/core/game_initializer.h"

#include "engine/core/fields.h"
#include "engine/ui/event_system.h"
#include "game/core/game.h"
#include "game/state/initialize_state.h"

namespace game {

REGISTER_COMPONENT(GameInitializer);

void GameInitializer::Describe(engine::Fields& fields) {
    fields("eventSystem", _eventSystem);
}

void GameInitializer::Start() {
    Game::Init(*_eventSystem);
    Game::GetStateManager().TransitionTo(std::make_unique<state::InitializeState>());
}

}  // namespace game
