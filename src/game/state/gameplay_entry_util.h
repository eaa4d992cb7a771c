#pragma once

#include "game/analytics/game_analytics.h"

namespace game::state {

struct GameplayEntryUtil {
    /// The only way into a level. False, with nothing changed, when the level is locked.
    static bool EnterLevel(int levelId, analytics::GameAnalytics::Level::EnterLevelType enterType);
};

}  // namespace game::state
