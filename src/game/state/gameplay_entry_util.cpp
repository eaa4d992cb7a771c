/*
 * Asks the level model to start a level and, if it returns one, moves the game to the state that
 * loads it. A null level returns false before any transition, so the current state stays.
 */
#include "game/state/gameplay_entry_util.h"

#include "game/core/game.h"
#include "game/model/models.h"
#include "game/state/load_level_state.h"

namespace game::state {

bool GameplayEntryUtil::EnterLevel(int levelId, analytics::GameAnalytics::Level::EnterLevelType enterType) {
    const config::LevelConfigData* level = Game::GetModels().GetMainLevelModel().StartLevel(levelId);
    if (!level) return false;
    Game::GetStateManager().TransitionTo(
        std::make_unique<LoadLevelState>(gameplay::GameplayParameters{level, enterType}));
    return true;
}

}  // namespace game::state
