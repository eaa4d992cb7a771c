/*
 * Runs SongSuggestions over one small level table and compares ids. The fixture parses the table
 * from text, then a test passes its LevelList() to a static function: one orders songs for an
 * offer, the other finds the level after a given id. The rows mix unlock types and tags so that
 * each rule of the ordering has a row to show it.
 */
#include "game/ui/level/song_suggestions.h"

#include "support/world_test.h"

namespace {

using game::config::LevelConfig;
using game::ui::SongSuggestions;

class SongSuggestionsTest : public support::WorldTest {
protected:
    std::shared_ptr<LevelConfig> table = std::dynamic_pointer_cast<LevelConfig>(assets->Add("Levels", R"(
        type: LevelConfig
        _levelList:
          - {_id: 1, _unlockType: Free}
          - {_id: 2, _unlockType: Coin}
          - {_id: 3, _unlockType: Ads}
          - {_id: 4, _unlockType: StarOrAds, _tagType: Hot}
          - {_id: 5, _unlockType: Free}
          - {_id: 6, _unlockType: StarOrCoin}
          - {_id: 7, _unlockType: Ads}
          - {_id: 8, _unlockType: Ads, _tagType: Hot}
          - {_id: 9, _unlockType: Coin, _tagType: Hot}
    )"));
};

TEST_F(SongSuggestionsTest, OffersAdSongsThenCoinSongsThenUnlockedOnesAndNeverALockedFreeOne) {
    const std::array priorityIds{8, 7, 6};
    // Rows 1 and 5 are both Free, so this predicate alone decides that 1 ends the list and 5 is
    // left out.
    const auto isUnlocked = [](int id) { return id == 1 || id == 8; };

    std::vector<int> ids;
    for (const auto* row : SongSuggestions::GetConfigDataList(table->LevelList(), priorityIds, isUnlocked)) {
        ids.push_back(row->Id());
    }
    // Priority ids lead within their own group: 7 among ads, 6 among coins, 8 among unlocked. Then
    // 4 passes 3, while the Hot 9 stays behind 2.
    EXPECT_THAT(ids, testing::ElementsAre(7, 4, 3, 6, 2, 9, 8, 1));
}

TEST_F(SongSuggestionsTest, TheNextLevelWrapsRoundAndAnUnknownOneHasNone) {
    EXPECT_EQ(SongSuggestions::GetNextLevel(table->LevelList(), 4).Id(), 5);
    EXPECT_EQ(SongSuggestions::GetNextLevel(table->LevelList(), 9).Id(), 1);
    EXPECT_THROW(SongSuggestions::GetNextLevel(table->LevelList(), 10), std::runtime_error);
}

}  // namespace
