#pragma once

#include "game/config/level_config.h"

namespace game::ui {

/// What the player would have to give to play a song now.
enum class SongPrice { Nothing, Coins, Ad };

bool IsUnlocked(const config::LevelConfigData& song);

/// A song that stars would unlock in time costs the same as any other until then.
SongPrice PriceOf(const config::LevelConfigData& song);

}  // namespace game::ui
