/*
 * Wins songs by autoplay and checks what the end screen shows and opens afterwards: stars, the
 * record mark, the rating, rewards for new songs, prices and ads. A test first prepares the save,
 * then enters a song and plays it, and the shared fixture supplies the steps that recur. Much
 * depends on timing, because dialogs fall due while the stars still land, so the scripts wait for
 * set times before they look at the open screens. What must last is read from the save, in some
 * tests after a restart.
 */
#include <algorithm>
#include <filesystem>

#include "engine/services/ads/house_ads.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace testing;
using game::data::GameData;

class EndScreenTest : public PlayTest {
protected:
    EndScreenTest() { GivenTutorialDone(); }

    // Needs a run that has been entered. It returns once the end screen is open and ads are
    // closed, while the stars are still landing, so callers can act in that interval.
    void Win() { Step("win", "autoplay \n until GameplayEndUI \n close-ads"); }

    /// The next win is the fourth, and its stars unlock "Canon in D".
    void GivenBothDialogsDue() {
        // Three stars and the three of a full win make 6; three wins and this one make 4.
        GivenStars(3);
        GivenSave([](GameData& save) { save.mainLevel.winLevelCount = 3; });
    }
};

TEST_F(EndScreenTest, StarsLandInTurnAndOnlyABetterScoreIsARecord) {
    GivenNoAds();
    EnterSong("Ode to Joy");
    Win();
    EXPECT_TRUE(IsShown("GameplayEndUI", "Star1.Star"));
    // Before the third star lands its path finds nothing, and IsShown throws instead of answering
    // false.
    EXPECT_THROW(IsShown("GameplayEndUI", "Star3.Star"), drive::DriveError);
    EXPECT_TRUE(IsShown("GameplayEndUI", "_newRecordObject"));
    EXPECT_THAT(Texts("GameplayEndUI", "_scoreNumText"), ElementsAre(std::to_string(CurrentRun().score)));
    Step("watch the stars", "wait 1");
    EXPECT_TRUE(IsShown("GameplayEndUI", "Star3.Star"));

    Step("retry", "tap GameplayEndUI _retryButton_R");
    Win();
    EXPECT_FALSE(IsShown("GameplayEndUI", "_newRecordObject"));
    // Still 3, not 6: a second win with as many stars adds none.
    EXPECT_EQ(Save().prop.props.ValueOr(game::data::PropType::Star), 3);
}

TEST_F(EndScreenTest, AfterTheStarsComeTheRatingAndTheSongThatTheyUnlocked) {
    GivenBothDialogsDue();
    EnterSong("Ode to Joy");
    Win();
    // The second of waiting gives the reward dialog time to open wrongly beside the rating.
    Step("the rating comes first", "until RateUsUI \n wait 1");
    EXPECT_THAT(Screens(), Not(Contains("MusicRewardUI")));
    Step("put it off, and start the new song", R"(
        tap RateUsUI _closeButton
        until MusicRewardUI
        tap MusicRewardUI _buttonStart
        wait 1)");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
    EXPECT_THAT(Texts("GameplayUI", "_musicNameText"), ElementsAre("Canon in D"));

    Restart();
    // Level 7 is "Canon in D"; it is read after a restart, so the unlock was stored.
    EXPECT_TRUE(Save().mainLevel.levelInfos.ValueOr(7).isUnlock);
}

TEST_F(EndScreenTest, LeavingBeforeTheStarsHaveLandedOpensNoDialogLater) {
    GivenBothDialogsDue();
    EnterSong("Ode to Joy");
    Win();
    Step("retry at once", "tap GameplayEndUI _retryButton_R \n wait 5");
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

TEST_F(EndScreenTest, TheNewSongWaitsForADialogThatThePlayerOpened) {
    GivenNoAds();
    GivenStars(3);
    EnterSong("Ode to Joy");
    Win();
    Step("ask for coins while the stars land", "tap GameplayEndUI _coinWidget \n wait 3");
    EXPECT_THAT(Screens(), AllOf(Contains("GetCoinUI"), Not(Contains("MusicRewardUI"))));
    Step("the song comes next", "tap GetCoinUI _buttonClose \n until MusicRewardUI 1");
}

// The song that an ad pays for brings a dialog of its own when the ad is over. A tap that asks for that ad in
// the very frame in which the stars' song is due must not let both dialogs open, one under the other.
TEST_F(EndScreenTest, TheNewSongWaitsForADialogThatAnAdWillBring) {
    GivenStars(3);
    const std::filesystem::path save = DataFolder() / "SaveData", saved = DataFolder() / "SaveData.before";
    // Taken after the stars are set and before the game starts, so that both passes begin with the
    // same save.
    std::filesystem::copy_file(save, saved);
    const std::string frame = fmt::format("wait {}", 1.0 / 60);

    // The game runs the same way each time, so the frame that brings the dialog can be found first.
    EnterSong("Ode to Joy");
    Win();
    const auto isDialogUp = [this] { return std::ranges::count(Screens(), "MusicRewardUI") > 0; };
    int framesToDialog = 0;
    for (; !isDialogUp(); ++framesToDialog) {
        // At 60 frames a second this gives up after ten seconds.
        ASSERT_LT(framesToDialog, 600);
        Step("let a frame pass", frame);
    }
    // Keeps the wait below from being negative, which the driver refuses.
    ASSERT_GE(framesToDialog, 2);
    Stop();
    std::filesystem::copy_file(saved, save, std::filesystem::copy_options::overwrite_existing);

    EnterSong("Ode to Joy");
    Win();
    // If the dialog came after 100 frames, this waits 98, or 1.633 s, and leaves two for the tap:
    // its release falls in the frame in which the song is due.
    Step("wait for the frame before", fmt::format("wait {}", (framesToDialog - 2) / 60.0));
    Step("press, and let go as the song is due", R"(
        tap GameplayEndUI _musicListTrans.MusicItem["Greensleeves"]._buttonStart
        close-ads
        wait 1)");
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI", "GameplayEndUI", "MusicRewardUI"));
    EXPECT_THAT(Texts("MusicRewardUI"), Contains("Greensleeves"));

    Step("the stars' song comes next", "tap MusicRewardUI _buttonClose \n until MusicRewardUI 1");
    EXPECT_THAT(Texts("MusicRewardUI"), Contains("Canon in D"));
    Step("start it", "tap MusicRewardUI _buttonStart \n wait 1");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

TEST_F(EndScreenTest, NextShowsThePriceOfALockedSongUntilItIsPaid) {
    GivenCoins(100);
    EnterSong("Minuet in G");
    Win();
    EXPECT_THAT(Texts("GameplayEndUI", "_nextButton_C"), UnorderedElementsAre("Next", "100"));
    Step("pay, but do not start", R"(
        tap GameplayEndUI _nextButton_C
        until MusicRewardUI
        tap MusicRewardUI _buttonClose
        wait 1)");
    EXPECT_THAT(Texts("GameplayEndUI", "_nextButton_C"), ElementsAre("Next"));
    EXPECT_TRUE(Save().mainLevel.levelInfos.ValueOr(4).isUnlock);
}

TEST_F(EndScreenTest, ASuggestedSongIsUnlockedByAnAdAndEntered) {
    EnterSong("Ode to Joy");
    Win();
    Step("take the first suggestion", R"(
        tap GameplayEndUI _musicListTrans.MusicItem["Greensleeves"]._buttonStart
        close-ads
        until MusicRewardUI
        tap MusicRewardUI _buttonStart
        wait 1)");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
    EXPECT_THAT(Texts("GameplayUI", "_musicNameText"), ElementsAre("Greensleeves"));
}

TEST_F(EndScreenTest, AWinIsKeptWhenTheGameIsKilledUnderTheInterstitialThatFollows) {
    GivenSave([](GameData& save) { save.mainLevel.completedLevelCount = 1; });
    EnterSong("Ode to Joy");
    // Win() is not used, since it would close the ad that the game is to be killed under.
    Step("win", "autoplay \n until GameplayEndUI");
    ASSERT_NE(engine::HouseAds::Get().TopCard(), nullptr)
        << "a second run on this save brings an interstitial";
    Step("look at the ad for longer than the save waits", "wait 30");
    Kill();

    ReachHome();
    EXPECT_EQ(Save().mainLevel.winLevelCount, 1);
    EXPECT_EQ(Save().prop.props.ValueOr(game::data::PropType::Star), 3);
}

}  // namespace
}  // namespace play
