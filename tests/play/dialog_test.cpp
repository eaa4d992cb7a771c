/*
 * Plays through the dialogs that sell, reward and ask for a rating, by tapping as a player would
 * and then reading the screens, the coins and the save. Many tests restart the game at the end, to
 * show that the result was saved and not merely displayed. Others tap twice, or close a dialog
 * while coins or a reward are still on their way, since these are the moments when something could
 * be paid twice, lost or left behind. Waits in the steps are matched to the animations, so a
 * change in their timing can fail a test.
 */
#include "engine/ui/button.h"
#include "game/core/game.h"
#include "game/core/input_manager.h"
#include "game/ui/dialog/item_collect_animation_ui.h"
#include "game/ui/dialog/music_reward_ui.h"
#include "game/ui/dialog/rate_us_ui.h"
#include "play/reward_test.h"
#include "zelkan/ui/ui_manager.h"

namespace play {
namespace {

using namespace testing;
using game::Game;
using game::data::GameData;

class DialogTest : public RewardTest {
protected:
    static constexpr int SUSANNA = 4;       // For 100 coins.
    static constexpr int GREENSLEEVES = 5;  // For an ad.

    std::string SongButton(std::string_view name) { return ScrollToSong(name) + "._buttonStart"; }
    bool IsUnlocked(int song) { return Save().mainLevel.levelInfos.ValueOr(song).isUnlock; }

    void ClaimTask(const std::string& dialog) {
        Step("claim the star task", "tap HomeContent _taskGraphic._buttonClaim \n until " + dialog);
    }

    // Counts the coin items below the overlay. The overlay must be open, because the screen that
    // was found is used without a test for null.
    static size_t CoinsInFlight() {
        const engine::Component* overlay = drive::FindScreen("ItemCollectAnimationUI");
        return overlay->Owner().GetComponentsInChildren<game::ui::Item>().size();
    }
};

TEST_F(DialogTest, ASongIsBoughtWithCoinsAndADoubleTapStartsItOnce) {
    GivenCoins(130);
    DoubleTap("HomeContent", SongButton("Oh! Susanna"));
    Step("see the new song", "until MusicRewardUI");
    // The price of 100 is taken once from 130.
    EXPECT_EQ(Coins(), 30);
    EXPECT_THAT(Texts("MusicRewardUI"), UnorderedElementsAre("New song!", "Oh! Susanna", "Play"));

    DoubleTap("MusicRewardUI", "_buttonStart");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
    // Two starts from the double tap would show here as a playCount of 2.
    EXPECT_EQ(Save().mainLevel.levelInfos.ValueOr(SUSANNA).playCount, 1);

    Restart();
    EXPECT_TRUE(IsUnlocked(SUSANNA));
    EXPECT_EQ(Coins(), 30);
}

TEST_F(DialogTest, ASongIsUnlockedOnlyByAnAdThatIsWatchedToTheEnd) {
    const std::string button = SongButton("Greensleeves");
    AbandonAd("HomeContent", button);
    EXPECT_FALSE(IsUnlocked(GREENSLEEVES));
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));

    WatchAd("HomeContent", button);
    // The song is already unlocked when this dialog opens, so closing it without playing must not
    // cost the player the reward.
    Step("put the song off", "until MusicRewardUI \n tap MusicRewardUI _buttonClose \n wait 0.5");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));

    Restart();
    EXPECT_TRUE(IsUnlocked(GREENSLEEVES));
}

TEST_F(DialogTest, ASongWhoseAdRewardComesAfterAnotherSongWasStartedIsOnlyUnlocked) {
    ReachHome();
    GivenNativeAdsForOffers();
    // Looked up before the ad, because finding a row scrolls the list and would delay the tap that
    // has to come before the reward.
    const std::string freeSong = SongButton("Minuet in G");
    TakeUpAndCloseAtOnce("HomeContent", SongButton("Greensleeves"));
    // The next tap has left home by the time the reward comes.
    GetDriver().Tap("HomeContent", freeSong);
    AwaitLevel();
    Step("let the level settle", "wait 1");
    EXPECT_TRUE(IsUnlocked(GREENSLEEVES));
    // The reward must not open the new song dialog on top of the running level.
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

TEST_F(DialogTest, TheNewSongDialogDoesNotEnterALockedLevel) {
    ReachHome();
    bool isEntered = false;
    // Opened directly, without a purchase, so the song is still locked when its start button is
    // tapped.
    game::ui::MusicRewardUI::Open(SUSANNA, [&] { isEntered = true; });
    Step("try to play", "until MusicRewardUI \n tap MusicRewardUI _buttonStart \n wait 1");
    EXPECT_FALSE(isEntered);
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
}

TEST_F(DialogTest, TooFewCoinsLeadToCoinsForAdsUpToTheDailyLimit) {
    // One coin short of the price.
    GivenCoins(99);
    Tap("HomeContent", SongButton("Oh! Susanna"));
    Step("be offered coins", "until GetCoinUI");
    EXPECT_FALSE(IsUnlocked(SUSANNA));

    // An abandoned ad doesn't use up one of the five: the first round below still expects 5 left.
    AbandonAd("GetCoinUI", "_buttonAd");
    for (int watched = 0; watched < 5; ++watched) {
        const int balance = 99 + 50 * watched;
        EXPECT_EQ(Coins(), balance);
        EXPECT_THAT(Texts("GetCoinUI"),
                    IsSupersetOf({std::to_string(balance), std::to_string(5 - watched) + " left today"}));
        WatchAd("GetCoinUI", "_buttonAd");
        // Input is off while the coins fly, so the next round has to wait before it can tap again.
        EXPECT_FALSE(Game::GetInputManager().IsEnable());
        Step("let the coins fly", "wait 2.6");
    }
    Step("leave", "tap GetCoinUI _buttonClose \n wait 0.5");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));

    Restart();
    Step("ask for more", "tap HomeUI _coinWidget \n until GetCoinUI");
    // The coins are 99 plus five times 50. The limit is kept in the save, or the restart would
    // bring the offers back.
    EXPECT_THAT(Texts("GetCoinUI"), IsSupersetOf({"349", "0 left today"}));
    const auto& button = drive::FindTarget(*drive::FindScreen("GetCoinUI"), "_buttonAd");
    EXPECT_FALSE(button.GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(DialogTest, ClaimedCoinsFlyIntoTheCounterOnce) {
    GivenCoins(7);
    GivenSave([](GameData& save) { save.task.gainStarCount = 3; });
    ReachHome();
    ClaimTask("CoinRewardUI");
    EXPECT_THAT(Texts("CoinRewardUI", "_coinWidget"), ElementsAre("7"));

    DoubleTap("CoinRewardUI", "_buttonClaim");
    // Six items stand for the whole reward of 50, and a second claim from the double tap would add
    // to them.
    EXPECT_EQ(CoinsInFlight(), 6);
    // The three looks at the overlay come at 0, 1.05 and 2.05 seconds, when six, three and no
    // coins are left.
    Step("half of them arrive", "wait 1.05");
    EXPECT_EQ(CoinsInFlight(), 3);
    Step("the counter comes to rest", "wait 1");
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_THAT(Texts("CoinRewardUI", "_coinWidget"), ElementsAre("57"));
    Step("the dialog closes by itself", "wait 0.5");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    EXPECT_TRUE(Game::GetInputManager().IsEnable());

    Restart();
    EXPECT_EQ(Coins(), 57);
    EXPECT_EQ(Save().task.currentTaskIndex, 1);
}

TEST_F(DialogTest, AWatchedAdDoublesAStarTask) {
    GivenSave([](GameData& save) { save.task.gainStarCount = 3; });
    ReachHome();
    ClaimTask("CoinRewardUI");
    AbandonAd("CoinRewardUI", "_buttonAd");
    // The plain reward is in the balance by now, although the counter in the dialog still shows 0
    // further down. The watched ad adds another 50, for 100 in all.
    EXPECT_EQ(Coins(), 50);

    WatchAd("CoinRewardUI", "_buttonAd");
    Step("the amount counts up", "wait 0.3");
    EXPECT_THAT(Texts("CoinRewardUI", "_textRewardAmount"), ElementsAre("100"));
    EXPECT_THAT(Texts("CoinRewardUI", "_coinWidget"), ElementsAre("0"));
    Step("the coins fly", "wait 3");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));

    Restart();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(DialogTest, ADoubleTapOnAnAdButtonPaysOnce) {
    ReachHome();
    DoubleTap("HomeUI", "_coinWidget");
    Step("be offered coins", "until GetCoinUI");
    DoubleTap("GetCoinUI", "_buttonAd");
    // The second close-ads would end an ad brought up by the second tap, so a double payment would
    // show as 100.
    Step("watch whatever comes", "close-ads \n wait 3 \n close-ads");
    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(Screens(), UnorderedElementsAre("HomeUI", "GetCoinUI", "ItemCollectAnimationUI"));
}

TEST_F(DialogTest, ClosingACoinDialogInMidFlightLeavesNothingBehind) {
    GivenSave([](GameData& save) { save.task.gainStarCount = 3; });
    ReachHome();
    ClaimTask("CoinRewardUI");
    Step("send the coins off", "tap CoinRewardUI _buttonClaim \n wait 0.3");
    // Closing in code takes the dialog away while its coins are in the air. The overlay is then
    // used again by another dialog and must not still hold them.
    dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen("CoinRewardUI")).Close();

    Step("use the overlay again", "wait 0.4 \n tap HomeUI _coinWidget \n until GetCoinUI");
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(DialogTest, ACoinDialogLeftAsItsAdEndsStillPaysAndFreesTheInput) {
    ReachHome();
    Step("be offered coins", "tap HomeUI _coinWidget \n until GetCoinUI \n wait 1");
    Tap("GetCoinUI", "_buttonAd");
    Step("let the ad appear", "wait 0.2");
    const engine::Ref<engine::HouseAdCard> card = engine::HouseAds::Get().TopCard();
    // The lines below use the card, so the test has to stop here if there is none.
    ASSERT_TRUE(card);
    // The ad must have run to its end before it is closed, or no reward would be due.
    ASSERT_TRUE(GetDriver().RunUntil([&] { return card->HasRunToEnd(); }));

    // The reward comes a frame or two after the ad has closed, and the dialog may be gone by then.
    GetDriver().TapAt(engine::ui_query::ScreenCenter(card->CloseButton()));
    dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen("GetCoinUI")).Close();
    Step("let the game hear of it", "wait 3");
    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    // Watching turns the input off for the flight of the coins, and it must come back on even
    // though the dialog is gone.
    EXPECT_TRUE(Game::GetInputManager().IsEnable());
}

TEST_F(DialogTest, ARoleFromAStarTaskCanBeUsedAtOnce) {
    // Both fields are needed: the third task, counted from 0, is the one that gives a role, and 12
    // stars complete it.
    GivenSave([](GameData& save) { save.task = {.currentTaskIndex = 2, .gainStarCount = 12}; });
    ReachHome();
    ClaimTask("RoleRewardUI");
    EXPECT_TRUE(IsShown("RoleRewardUI", "_rolePoint.Role09"));
    Tap("RoleRewardUI", "_buttonUse");

    Restart();
    EXPECT_EQ(Save().player.currentRoleId, 9);
}

TEST_F(DialogTest, OnlyFourStarsOrMoreCountAsRated) {
    ReachHome();
    const auto open = [this] {
        Game::GetUIManager().Open<game::ui::RateUsUI>();
        Step("be asked", "until RateUsUI");
    };
    open();
    // The indices start at 0, so [2] is the third star.
    Step("give three", "tap RateUsUI _starButtons[2] \n tap RateUsUI _sumbitButton \n wait 0.5");
    open();
    // The dialog remembers the stars from one opening to the next. That holds even when it is left
    // without submitting, which the last part of the test relies on.
    EXPECT_TRUE(IsShown("RateUsUI", "_starLights[2]"));
    EXPECT_FALSE(IsShown("RateUsUI", "_starLights[3]"));
    Step("light four, but leave", "tap RateUsUI _starButtons[3] \n tap RateUsUI _closeButton \n wait 0.5");
    EXPECT_FALSE(Save().player.isRated);

    open();
    Step("rate with the four that are still lit", "tap RateUsUI _sumbitButton \n wait 1");
    Restart();
    EXPECT_TRUE(Save().player.isRated);
}

}  // namespace
}  // namespace play
