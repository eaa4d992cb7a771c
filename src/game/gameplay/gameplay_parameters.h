#pragma once

#include "game/analytics/game_analytics.h"
#include "game/config/level_config.h"

namespace game::gameplay {

/// Which level is played, and how the player came to it.
struct GameplayParameters {
    const config::LevelConfigData* levelConfigData = nullptr;
    analytics::GameAnalytics::Level::EnterLevelType enterType{};
};

}  // namespace game::gameplay
