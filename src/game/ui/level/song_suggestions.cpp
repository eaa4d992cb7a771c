/*
 * Picks songs from the level table: the row that follows a given level, and a list of rows to
 * offer, grouped by how the player gets at them. GetConfigDataList splits the table by priority,
 * has SortMusicList group each half, then joins the groups pairwise. The lists hold pointers to
 * the caller's rows, so the table must outlive them.
 */
#include "game/ui/level/song_suggestions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/ui/home/content/song_price.h"

namespace game::ui {

using config::LevelConfigData;

const LevelConfigData& SongSuggestions::GetNextLevel(std::span<const LevelConfigData> table, int levelId) {
    auto row = std::ranges::find(table, levelId, &LevelConfigData::Id);
    // Must come before the increment below, since stepping past the end is undefined.
    if (row == table.end())
        throw std::runtime_error(fmt::format("根据当前关卡ID：[{}]未找到下一关数据", levelId));
    // With rows 3, 7, 9, level 7 gives 9 and level 9 wraps to 3. A table of one row gives that row
    // again.
    return ++row == table.end() ? table.front() : *row;
}

SongSuggestions::Songs SongSuggestions::GetConfigDataList(std::span<const LevelConfigData> table,
                                                          std::span<const int> priorityIds,
                                                          const IsUnlocked& isUnlocked) {
    Songs priority, rest;
    // Both halves keep the table's order, not that of `priorityIds`, and an id listed twice there
    // still adds its row once.
    for (const LevelConfigData& row : table) {
        (std::ranges::count(priorityIds, row.Id()) > 0 ? priority : rest).push_back(&row);
    }

    const SortedSongs first = SortMusicList(priority, isUnlocked);
    const SortedSongs second = SortMusicList(rest, isUnlocked);
    Songs songs;
    // Group outranks priority: a priority song for coins still comes after an ordinary song for an
    // ad.
    for (const auto part : {&SortedSongs::adsList, &SortedSongs::coinList, &SortedSongs::unlockList}) {
        std::ranges::copy(first.*part, std::back_inserter(songs));
        std::ranges::copy(second.*part, std::back_inserter(songs));
    }
    return songs;
}

SongSuggestions::SortedSongs SongSuggestions::SortMusicList(const Songs& musicList,
                                                            const IsUnlocked& isUnlocked) {
    SortedSongs sorted;
    for (const LevelConfigData* row : musicList) {
        // Asked before the price, so that an unlocked song is not listed under what it would have
        // cost.
        if (isUnlocked(row->Id())) {
            sorted.unlockList.push_back(row);
        } else if (PriceWhileLocked(*row) == SongPrice::Ad) {
            sorted.adsList.push_back(row);
        } else if (PriceWhileLocked(*row) == SongPrice::Coins) {
            sorted.coinList.push_back(row);
        }
    }
    // Stable, so the table's order holds within the hot songs and within the others.
    std::ranges::stable_partition(sorted.adsList, [](const LevelConfigData* row) {
        return row->TagType() == config::LevelTagType::Hot;
    });
    return sorted;
}

}  // namespace game::ui
