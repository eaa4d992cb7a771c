#pragma once

#include "game/config/level_config.h"

namespace game::ui {

/// What the player would have to give to play a song now.
enum class SongPrice { Nothing, Coins, Ad };

bool IsUnlocked(const config::LevelConfigData& song);

/// What it costs while it is locked. One that stars would unlock in time costs the same as any other.
SongPrice PriceWhileLocked(const config::LevelConfigData& song);
SongPrice PriceOf(const config::LevelConfigData& song);

}  // namespace game::ui
