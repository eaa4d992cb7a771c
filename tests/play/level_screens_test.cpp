// The screens of a run: the tutorial's, the pause and the fail screen, and the HUD's lives and shield.

#include "drive/target_path.h"
#include "engine/core/fields.h"
#include "engine/host/application.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/gameplay_controller.h"
#include "play/play_test.h"
#include "zelkan/ui/ui_manager.h"

namespace play {
namespace {

using namespace testing;

// Each test prepares the save or the launch options first, enters a level, drives the run with
// scripted steps, and then reads back the open screens, their texts, the run and the save. In the
// scripts the first number after `autoplay` is how far to steer off the good line (0 stays on the
// track, 6 falls) and the second is for how many seconds. A number after `until` and its screen is
// the longest wait allowed.
class LevelScreensTest : public PlayTest {
protected:
    // The tutorial has to be marked as done before the song is entered, because a first start
    // leads into the tutorial instead.
    void EnterLevel(std::string_view song = "Ode to Joy") {
        GivenTutorialDone();
        EnterSong(song);
    }

    // Returns as soon as the fail screen opens, so its countdown is still at the start and callers
    // can time their waits from here.
    void Fall() {
        EnterLevel("Minuet in G");
        Step("steer off the track until no life is left", "autoplay 6 \n until GameplayFaildUI");
    }

    static bool IsBannerShown() { return engine::HouseAds::Get().Banner() != nullptr; }

    // The level's screen must be open, since the result of the search is dereferenced unchecked. A
    // path may also pick from a list, as `_stars[0]` does.
    static engine::GameObject& Find(std::string_view path) {
        return drive::FindTarget(*drive::FindScreen("GameplayUI"), path);
    }
    static engine::Rect ScreenRect(std::string_view path) {
        return Find(path).GetComponent<engine::RectTransform>()->ScreenRect();
    }
};

// The one test here that doesn't go through `EnterLevel`, as it needs a save on which the tutorial
// is still to be done.
TEST_F(LevelScreensTest, AFirstStartLeadsThroughTheTutorialToTheNextSong) {
    options.launch.assetsFolder.clear();
    Step("start for the first time", "until GuideUI");
    AwaitLevel();
    Step("read how to play", "tap GuideUI _closeButton");
    // The tutorial offers neither the shops nor extra lives, and shows no banner. The theme button
    // and the banner are checked again in the next level, where they must be there.
    for (const char* button : {"_themeButton", "_roleButton", "_addHpButton"}) {
        EXPECT_FALSE(IsShown("GameplayUI", button)) << button;
    }
    EXPECT_FALSE(IsBannerShown());

    // Letting go of the finger during the tutorial stops the run and brings up the guide.
    Step("set off, and let go", "autoplay 0 4 \n release \n until GameplayGuideUI");
    EXPECT_FALSE(CurrentRun().playing);
    EXPECT_FALSE(IsShown("GameplayUI", "_pauseButton"));

    // Twelve seconds would outlast the usual countdown of 8 and its last second. The tutorial's
    // fail screen stays, and the exact list of its texts leaves no room for a countdown number.
    Step("fall, and take a long time over it", "autoplay 6 \n until GameplayFaildUI \n wait 12");
    EXPECT_THAT(Texts("GameplayFaildUI"), ElementsAre("Don't stop now!", "Continue", "Free"));
    Step("revive for free, and win", R"(
        tap GameplayFaildUI _reviveFreeButton
        autoplay
        until GameplayEndUI
        close-ads
        wait 2)");
    // After the tutorial's win the end screen leads only onwards: no way home and no retry.
    EXPECT_FALSE(IsShown("GameplayEndUI", "_homeButton"));
    EXPECT_FALSE(IsShown("GameplayEndUI", "_retryButton_R"));

    Step("go on", "tap GameplayEndUI _nextButton_C \n wait 1");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
    EXPECT_THAT(Texts("GameplayUI", "_musicNameText"), ElementsAre("Ode to Joy"));
    EXPECT_TRUE(IsShown("GameplayUI", "_themeButton"));
    EXPECT_TRUE(IsBannerShown());

    // The restart makes the check read what was really stored. The revival in between did not cost
    // a star.
    Restart();
    EXPECT_EQ(Save().mainLevel.levelInfos.ValueOr(1).maxStarCount, 3);
}

TEST_F(LevelScreensTest, APauseGoesOnOrQuitsToTheEndScreenAndHome) {
    EnterLevel();
    Step("pause", "autoplay 0 1.2 \n tap GameplayUI _pauseButton \n until GameplayPauseUI");
    EXPECT_FALSE(CurrentRun().playing);
    Step("go on", "tap GameplayPauseUI _resumeButton");
    EXPECT_TRUE(CurrentRun().playing);

    Step("pause again, and quit", R"(
        tap GameplayUI _pauseButton
        tap GameplayPauseUI _quitButon
        close-ads
        wait 1)");
    // Quitting opens the end screen over the level, without passing through the fail screen.
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI", "GameplayEndUI"));
    // The middle button is the one suggested: after a run that was not won it is the retry, with
    // the next song to its right. After a win the two change places, which is why other tests tap
    // `_nextButton_C` or `_retryButton_R`.
    EXPECT_TRUE(IsShown("GameplayEndUI", "_retryButton_C"));
    EXPECT_TRUE(IsShown("GameplayEndUI", "_nextButton_R"));

    Step("go home", "tap GameplayEndUI _homeButton \n until HomeUI");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    Restart();
    // A run that was quit counts as completed but not as won.
    EXPECT_EQ(Save().mainLevel.completedLevelCount, 1);
    EXPECT_EQ(Save().mainLevel.winLevelCount, 0);
}

TEST_F(LevelScreensTest, TheCountdownGivesUpASecondAfterZeroAndSoonerWhenHeld) {
    Fall();
    EXPECT_THAT(Texts("GameplayFaildUI", "_countdownText"), ElementsAre("8"));
    // The countdown starts at 8 and drops by one each second, so the 0 appears after 8 seconds and
    // stays for one more. At 8.8 it still shows, and the limit of 0.4 in the next step reaches to
    // 9.2, just past the end at 9.
    Step("let it run down", "wait 8.8");
    EXPECT_THAT(Texts("GameplayFaildUI", "_countdownText"), ElementsAre("0"));
    Step("and out", "until GameplayEndUI 0.4 \n close-ads \n wait 1");
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI", "GameplayEndUI"));
    EXPECT_TRUE(IsBannerShown());

    // The finger goes down and is not lifted, so the screen has to give up within 2 seconds
    // instead of the full 9.
    Step("retry, fall again, and hold", R"(
        tap GameplayEndUI _retryButton_C
        autoplay 6
        close-ads
        until GameplayFaildUI
        press 0.5 0.1
        until GameplayEndUI 2)");
    // Both runs count, the one that timed out and the one given up by holding.
    EXPECT_EQ(Save().mainLevel.completedLevelCount, 2);
}

TEST_F(LevelScreensTest, AHalfSecondOfWaitingRoundsToEvenAndStillCountsToTheEnd) {
    EnterLevel("Minuet in G");
    // The accessor hands out a const config, so the test writes the private field by its name. It
    // has to be done before the fall, as the fail screen takes its waiting time from there.
    const auto& config = game::config::ConfigSimpleAccessor::GetGameConfig();
    *engine::Fields::Of(const_cast<game::config::GameConfig&>(config)).Find("_waitReviveTime")->As<float>() =
        2.5f;
    // The countdown's first step may come in the very frame that opens it, so the open's text is read at
    // once.
    std::vector<std::string> opened;
    // The handler hears of every screen that opens, hence the check of the type name before it
    // looks for the countdown.
    game::Game::GetUIManager().onUIOpen.Add([&](zelkan::ui::UIBase& screen) {
        if (engine::TypeName(typeid(screen)) != "GameplayFaildUI") return;
        opened.push_back(drive::FindTarget(screen, "_countdownText").GetComponent<engine::Text>()->GetText());
    });
    Step("steer off the track until no life is left", "autoplay 6 \n until GameplayFaildUI");
    // 2.5 lies halfway between 2 and 3, and rounding to even gives 2 where rounding up would give
    // 3. The single element also shows that the screen opened just once.
    EXPECT_THAT(opened, ElementsAre("2"));
    // It gives up once the whole 2.5 seconds and the second of the 0 have passed.
    Step("wait out the half second too", "wait 3.45");
    // The end is due at 2.5 + 1 = 3.5 seconds. At 3.45 the screen must still be there, and the
    // next step's limit of 0.1 allows until 3.55.
    EXPECT_THAT(Screens(), Contains("GameplayFaildUI"));
    Step("and out", "until GameplayEndUI 0.1");
}

TEST_F(LevelScreensTest, AnInterstitialOverTheFailScreenHoldsItsCountdown) {
    // With one completed run on the save, the fall brings an interstitial along with the fail
    // screen.
    GivenSave([](game::data::GameData& save) { save.mainLevel.completedLevelCount = 1; });
    Fall();
    // Without an ad on top the waits below would prove nothing, so the test stops here.
    ASSERT_NE(engine::HouseAds::Get().TopCard(), nullptr)
        << "a first run on this save brings an interstitial";
    Step("look at the ad for longer than the countdown lasts", "wait 12");
    // Twelve seconds are more than the 9 the countdown takes in all, yet it has not moved. It
    // starts to count only when the ad is gone.
    EXPECT_THAT(Texts("GameplayFaildUI", "_countdownText"), ElementsAre("8"));
    Step("close it, and let a second pass", "close-ads \n wait 1");
    EXPECT_THAT(Texts("GameplayFaildUI", "_countdownText"), ElementsAre("7"));
}

TEST_F(LevelScreensTest, OnlyAnAdThatRanToItsEndRevives) {
    // Makes the rewarded ad last 20 seconds, so that closing it after 12 is too early to earn the
    // reward. It is a launch setting, so it comes before `Fall` starts the game.
    options.launch.settings.ads.rewardSeconds = 20;
    Fall();
    Step("look at the ad for longer than the countdown lasts",
         "tap GameplayFaildUI _reviveAdsButton \n wait 12");
    // Taps the card's own close button to leave early. The script's `close-ads`, used further
    // down, earns the reward.
    GetDriver().TapAt(engine::ui_query::ScreenCenter(engine::HouseAds::Get().TopCard()->CloseButton()));
    // The 12 seconds under the ad don't count. Of the 1.5 after it one whole second has passed,
    // which takes the 8 to 7.
    Step("the countdown goes on from where it was", "wait 1.5");
    EXPECT_THAT(Texts("GameplayFaildUI", "_countdownText"), ElementsAre("7"));
    EXPECT_THAT(Events("Level_Revive"), IsEmpty());

    Step("watch one to its end, and dawdle", R"(
        tap GameplayFaildUI _reviveAdsButton
        close-ads
        wait 10)");
    // The revived run waits for the player to set off, however long that takes, and the fail
    // screen does not come back meanwhile.
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
    EXPECT_FALSE(CurrentRun().playing);
    EXPECT_THAT(Events("Level_Revive"), SizeIs(1));

    Step("play on", "autoplay \n until GameplayEndUI");
    EXPECT_EQ(Save().mainLevel.winLevelCount, 1);
}

TEST_F(LevelScreensTest, LosingTheFocusWhileTheAdsCloseButtonIsHeldDoesNotClickIt) {
    options.launch.settings.ads.rewardSeconds = 20;
    Fall();
    Step("ask for a revive", "tap GameplayFaildUI _reviveAdsButton \n wait 1");
    // The reference is kept to tell later whether this very card still exists, and not just
    // whether some card is on top.
    const engine::Ref<engine::HouseAdCard> card = engine::HouseAds::Get().TopCard();
    ASSERT_TRUE(card);
    const engine::Vec2 closeButton = engine::ui_query::ScreenCenter(card->CloseButton());

    // The release that stands for the lost press is no tap, also when the focus is back before a step
    // takes it.
    for (const bool isBackAtOnce : {false, true}) {
        SCOPED_TRACE(isBackAtOnce ? "back at once" : "back after a while");
        GetDriver().Press(closeButton);
        Step("hold the close button", "wait 0.3");
        engine::Application::NotifyFocus(false);
        if (!isBackAtOnce) Step("the window loses the focus", "wait 0.5");
        engine::Application::NotifyFocus(true);
        Step("and gets it back", "wait 0.5");
        ASSERT_TRUE(card) << "no release was made over the button";
        EXPECT_EQ(engine::HouseAds::Get().TopCard(), card.Get());
    }

    // Shows that the position is right and the button works, so the card did not survive the loop
    // merely because the presses missed it. It closes well before the 20 seconds are over, hence
    // no revive.
    GetDriver().TapAt(closeButton);
    Step("a real tap still closes it", "wait 0.5");
    EXPECT_EQ(engine::HouseAds::Get().TopCard(), nullptr);
    EXPECT_THAT(Events("Level_Revive"), IsEmpty());
}

TEST_F(LevelScreensTest, WithNoAdToShowAReviveIsRefusedWithAToast) {
    GivenNoAds();
    Fall();
    Step("ask for a revive", "tap GameplayFaildUI _reviveAdsButton \n until ToastUI");
    // The refusal leaves the fail screen open and its countdown running, which ends within the 10
    // seconds allowed below.
    EXPECT_THAT(Screens(), Contains("GameplayFaildUI"));
    Step("the countdown runs out", "until GameplayEndUI 10");
}

TEST_F(LevelScreensTest, ARunThatEndsWhileTheWindowIsAwayIsKeptWhenTheGameIsKilledMinimised) {
    GivenNoAds();
    Fall();
    // Taken after the fall, because a run is counted only when the countdown has ended and not
    // when the fail screen opens.
    const int runsBefore = Save().mainLevel.completedLevelCount;
    // The focus goes first, as when the player turns to another window, and the countdown ends on its own.
    engine::Application::NotifyFocus(false);
    Step("the countdown runs out", "until GameplayEndUI 10");
    const int runs = Save().mainLevel.completedLevelCount;
    ASSERT_EQ(runs, runsBefore + 1);

    // Losing the focus and being paused are told to the game separately, and the run ends between
    // the two.
    engine::Application::NotifyPause(true);
    Step("the window stays minimised for longer than the timed save waits", "wait 30");
    Kill();

    ReachHome();
    // The count read after the new start must include that last run, so it had to be stored before
    // the kill.
    EXPECT_EQ(Save().mainLevel.completedLevelCount, runs);
}

TEST_F(LevelScreensTest, ExtraLivesAreOfferedOnceForEachTry) {
    EnterLevel();
    EXPECT_FALSE(IsShown("GameplayUI", "_hpGo"));
    Step("take the offer", "tap GameplayUI _addHpButton \n close-ads");
    EXPECT_EQ(CurrentRun().hp, 5);
    // The label shows one fewer than the 5 lives, the spare ones behind the life in play.
    EXPECT_THAT(Texts("GameplayUI", "_hpGo"), ElementsAre("x4"));
    EXPECT_FALSE(IsShown("GameplayUI", "_addHpButton"));

    Step("win, and retry", R"(
        autoplay
        close-ads
        tap GameplayEndUI _retryButton_R)");
    // A retry starts from the usual 3 lives again and renews the offer. The star of the run just
    // won must be gone too once the new one sets off.
    EXPECT_EQ(CurrentRun().hp, 3);
    EXPECT_TRUE(IsShown("GameplayUI", "_addHpButton"));
    Step("set off", "autoplay 0 0.1");
    EXPECT_FALSE(IsShown("GameplayUI", "_stars[0]"));
}

// The bar is hidden while the revived run waits for its start, and a star pops in with sparks when it wakes.
TEST_F(LevelScreensTest, AStarWonBeforeARevivalStaysStillAsTheRunGoesOn) {
    EnterLevel("Minuet in G");
    while (CurrentRun().progress < 0.4f) GetDriver().Autoplay(0, 0.05);
    // Leaves exactly one life whatever the count was: with 3 it adds 1 - 3 = -2. The next fall
    // then ends the run.
    drive::CurrentLevel()->AddLife(1 - CurrentRun().hp);
    Step("fall, and revive by an ad", R"(
        autoplay 6
        until GameplayFaildUI
        tap GameplayFaildUI _reviveAdsButton
        close-ads
        wait 0.5)");
    ASSERT_FALSE(IsShown("GameplayUI", "_progressGo"));

    // Only a tenth of a second, to look while a pop would still be under way: the star's scale
    // would not be 1 yet and its sparks would be visible.
    Step("go on", "autoplay 0 0.1");
    const engine::GameObject& star = Find("_stars[0]");
    EXPECT_FLOAT_EQ(star.Find("Star")->LocalScale().x, 1);
    EXPECT_FALSE(engine::ui_query::IsVisible(*star.Find("Sparks")));
}

TEST_F(LevelScreensTest, ALostLifeShowsTheSecondsOfSafetyLeftUntilTheyRunOut) {
    EnterLevel("Minuet in G");
    const game::gameplay::BaseBall& ball = *drive::CurrentLevel()->MainBall();
    EXPECT_FALSE(IsShown("GameplayUI", "_invincibleActiveGo"));
    Step("set off", "autoplay 0 0.5");
    while (!ball.IsInvincible()) GetDriver().Autoplay(3, 1.0 / 60);

    const float seconds = game::config::ConfigSimpleAccessor::GetGameConfig().InvincibleTime();
    EXPECT_TRUE(IsShown("GameplayUI", "_invincibleActiveGo"));
    // The seconds are rounded up, so the label starts at the full time and never shows 0 while the
    // ball is still protected.
    EXPECT_THAT(Texts("GameplayUI", "_invincibleCountdownText"),
                ElementsAre(fmt::format("{}", std::ceil(seconds))));
    // Leaves 0.9 seconds, which round up to 1. The further second below then goes 0.1 past the
    // end.
    GetDriver().Autoplay(0, seconds - 0.9);
    EXPECT_TRUE(IsShown("GameplayUI", "_invincibleActiveGo"));
    EXPECT_THAT(Texts("GameplayUI", "_invincibleCountdownText"), ElementsAre("1"));
    GetDriver().Autoplay(0, 1);
    EXPECT_FALSE(ball.IsInvincible());
    EXPECT_FALSE(IsShown("GameplayUI", "_invincibleActiveGo"));
}

TEST_F(LevelScreensTest, ALongSongNameShowsWholeBetweenThePauseButtonAndTheLives) {
    EnterLevel();
    // The lives are hidden until the run sets off, and the name has to be measured against them.
    Step("set off", "autoplay 0 0.5");
    engine::Text& name = *Find("_musicNameText").GetComponent<engine::Text>();
    const std::string longest = "The Wandering Lighthouse Keeper's Lament";
    ASSERT_EQ(longest.size(), 40u);
    name.SetText(longest);

    size_t shown = 0;
    // The name may wrap, so the characters of all its lines are added up. A shortened name would
    // come to fewer than 40.
    for (const auto& line : name.Layout().Lines()) shown += line.size();
    EXPECT_EQ(shown, longest.size()) << "the name is cut short";
    for (const char* neighbour : {"_pauseButton", "_hpGo"}) {
        // A hidden neighbour would make the overlap check meaningless.
        EXPECT_TRUE(IsShown("GameplayUI", neighbour));
        EXPECT_FALSE(ScreenRect("_musicNameText").Overlaps(ScreenRect(neighbour))) << neighbour;
    }
}

}  // namespace
}  // namespace play
