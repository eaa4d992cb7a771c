#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/config/level_config.h"

namespace game::ui {

/// Which songs the end screen leads on to.
struct SongSuggestions {
    using Songs = std::vector<const config::LevelConfigData*>;
    using IsUnlocked = std::function<bool(int levelId)>;

    /// Songs by the way to them. A locked song that nothing buys is in none.
    struct SortedSongs {
        Songs adsList;  ///< The hot ones first.
        Songs coinList;
        Songs unlockList;
    };

    /// The row after that level's, and after the last the first. Raises when the table lacks the level.
    static const config::LevelConfigData& GetNextLevel(std::span<const config::LevelConfigData> table,
                                                       int levelId);

    /// The songs for an ad, then those for coins, then the unlocked ones; in each part the ones among
    /// `priorityIds` come first.
    static Songs GetConfigDataList(std::span<const config::LevelConfigData> table,
                                   std::span<const int> priorityIds, const IsUnlocked& isUnlocked);
    static SortedSongs SortMusicList(const Songs& musicList, const IsUnlocked& isUnlocked);
};

}  // namespace game::ui
