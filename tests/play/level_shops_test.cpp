// The two shops of a level, which try things out on the track.

#include "engine/host/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/config/config_simple_accessor.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/gameplay_controller.h"
#include "play/reward_test.h"

namespace play {
namespace {

using namespace testing;
using game::data::PropType;

class LevelShopsTest : public RewardTest {
protected:
    /// Taps the card to the right of the middle one.
    void ShowNextCard() { Step("show the next card", "press 0.69 0.84 \n release \n wait 1"); }

    /// Takes up the offer on the card in the middle with an ad that can be closed at once, and leaves the
    /// shop with the next tap.
    void LeaveAsTheAdCloses() {
        TakeUpAndCloseAtOnce("GameplayUI", "_unlockButtonAds");
        GetDriver().Tap("GameplayUI", "_backButton");
        Step("let the reward come", "wait 1");
    }

    /// A short swipe that moves the cards on by one, and a slow drag that moves them back by one, held still
    /// a moment before it lets go.
    static constexpr std::string_view SWIPE_ON =
        "press 0.7 0.84 \n move 0.65 0.84 \n move 0.6 0.84 \n release";
    static constexpr std::string_view DRAG_BACK =
        "press 0.35 0.84 \n move 0.45 0.84 \n move 0.55 0.84 \n move 0.6 0.84 \n wait 0.3 \n release";

    /// The lines of a script, in turn.
    static std::string Lines(std::initializer_list<std::string_view> lines) {
        std::string script;
        for (const std::string_view line : lines) script.append(line).append("\n");
        return script;
    }

    static std::string ThemeOnTrack() { return engine::SceneManager::Get().ActiveScene().Name(); }
    static std::string RoleOnTrack() { return drive::CurrentLevel()->MainBall()->Owner().Name(); }
};

TEST_F(LevelShopsTest, WhatWasOnlyTriedOutIsUndoneOnLeaving) {
    EnterSong("Ode to Joy");
    Step("open the themes", "tap GameplayUI _themeButton \n wait 0.5");
    ShowNextCard();
    EXPECT_EQ(ThemeOnTrack(), "Theme02");
    EXPECT_THAT(Texts("GameplayUI", "_bottomPanel"), ElementsAre("Unlock"));

    Step("cross to the roles", "tap GameplayUI _roleButton \n wait 0.5");
    ShowNextCard();
    EXPECT_EQ(RoleOnTrack(), "Role02");
    EXPECT_THAT(Texts("GameplayUI", "_bottomPanel"), ElementsAre("Select"));

    Step("leave", "tap GameplayUI _backButton \n wait 1");
    EXPECT_EQ(ThemeOnTrack(), "Theme01");
    EXPECT_EQ(RoleOnTrack(), "Role01");
}

TEST_F(LevelShopsTest, ARoleThatHasNoCardLeavesTheFirstCardToChoose) {
    GivenSave([](game::data::GameData& save) {
        save.player.unlockRoles = {1, 9};
        save.player.currentRoleId = 9;
    });
    EnterSong("Ode to Joy");
    Step("open the roles", "tap GameplayUI _roleButton \n wait 0.5");
    EXPECT_THAT(Texts("GameplayUI", "_bottomPanel"), ElementsAre("Select"));
    Step("leave", "tap GameplayUI _backButton \n wait 1");
    EXPECT_EQ(RoleOnTrack(), "Role09");
}

TEST_F(LevelShopsTest, ThemesAndRolesAreBoughtWithAdsAndCoinsAndKept) {
    GivenCoins(460);
    EnterSong("Ode to Joy");
    Step("open the themes", "tap GameplayUI _themeButton \n wait 0.5");
    ShowNextCard();
    Step("watch an ad for the second", "tap GameplayUI _unlockButtonAds \n close-ads");
    ShowNextCard();
    Step("pay for the third", "tap GameplayUI _unlockButtonCoin");
    EXPECT_TRUE(IsShown("GameplayUI", "_chooseButtonGo"));

    Step("cross to the roles", "tap GameplayUI _roleButton \n wait 0.5");
    ShowNextCard();
    Step("choose the second", "tap GameplayUI _selectButton");
    EXPECT_EQ(Save().player.currentRoleId, 2);
    ShowNextCard();
    Step("watch an ad for the third", "tap GameplayUI _unlockButtonAds \n close-ads");
    ShowNextCard();
    Step("pay for the fourth", "tap GameplayUI _unlockButtonCoin");
    ShowNextCard();
    ShowNextCard();
    Step("be short of coins for the sixth", R"(
        tap GameplayUI _unlockButtonCoin
        until GetCoinUI
        tap GetCoinUI _buttonClose
        wait 1
        tap GameplayUI _backButton
        wait 1)");
    EXPECT_EQ(Save().prop.props.ValueOr(PropType::Coin), 10);

    Restart();
    EnterSong("Ode to Joy");
    EXPECT_EQ(ThemeOnTrack(), "Theme03");
    EXPECT_EQ(RoleOnTrack(), "Role04");
    EXPECT_THAT(Save().player.unlockThemes, ElementsAre(1, 2, 3));
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2, 3, 4));
}

// The get-coin dialog's own counter, where its coins fly, lies over the shop's, which would show beside it.
TEST_F(LevelShopsTest, TheGetCoinDialogsCounterCoversTheShopsAtAnyHeight) {
    EnterSong("Ode to Joy");
    Step("open the themes", "tap GameplayUI _themeButton \n wait 0.5");
    const auto counter = [](std::string_view screen) {
        return drive::FindTarget(*drive::FindScreen(screen), "_coinWidget")
            .GetComponent<engine::RectTransform>()
            ->ScreenRect();
    };
    for (const engine::Vec2Int& size : {engine::Vec2Int(540, 960), {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::SetWindowSize(size);
        Step("ask for coins", "wait 0.1 \n tap GameplayUI _coinWidget \n until GetCoinUI \n wait 1");
        const engine::Rect dialog = counter("GetCoinUI"), shop = counter("GameplayUI");
        EXPECT_NEAR(dialog.x, shop.x, 1);
        EXPECT_NEAR(dialog.y, shop.y, 1);
        EXPECT_NEAR(dialog.width, shop.width, 1);
        Step("close it", "tap GetCoinUI _buttonClose \n wait 1");
    }
}

TEST_F(LevelShopsTest, ARewardThatComesAfterTheShopWasLeftOnlyUnlocks) {
    EnterSong("Ode to Joy");
    // Once the rewarded unit has shown its one ad, native ads fill the offers. Theirs is the reward that
    // comes three steps after the ad closes, time enough for a second tap.
    engine::HouseAds::Get().Script(game::ad::ADUnitIDs::MAX_AD_UNIT_ID_REWARD()).fill = false;
    Step("open the roles", "tap GameplayUI _roleButton \n wait 0.5");
    ShowNextCard();
    ShowNextCard();
    Step("watch an ad for the third", "tap GameplayUI _unlockButtonAds \n close-ads");
    ShowNextCard();
    ShowNextCard();
    LeaveAsTheAdCloses();
    EXPECT_EQ(RoleOnTrack(), "Role03");
    EXPECT_EQ(Save().player.currentRoleId, 3);
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2, 3, 5));

    Step("open the themes", "tap GameplayUI _themeButton \n wait 0.5");
    ShowNextCard();
    LeaveAsTheAdCloses();
    EXPECT_EQ(ThemeOnTrack(), "Theme01");
    EXPECT_EQ(Save().player.currentThemeId, 1);
    EXPECT_THAT(Save().player.unlockThemes, ElementsAre(1, 2));
}

// A swipe chooses its card as the finger lets go: the bar speaks of that card at once, not of the one that
// slides away, and a tap on the one that slides away brings it back.
TEST_F(LevelShopsTest, ASwipeChoosesItsCardAsTheFingerLetsGo) {
    GivenCoins(1000);
    EnterSong("Ode to Joy");
    Step("open the roles", "tap GameplayUI _roleButton \n wait 0.5");
    ShowNextCard();
    ShowNextCard();
    ShowNextCard();
    ASSERT_THAT(Texts("GameplayUI", "_bottomPanel"), ElementsAre("150"));
    const engine::Vec2 unlock = engine::ui_query::ScreenCenter(
        drive::FindTarget(*drive::FindScreen("GameplayUI"), "_unlockButtonCoin"));
    Step("flick on, and tap the bar before the cards settle", R"(
        press 0.6 0.84
        move 0.5 0.84
        move 0.4 0.84
        move 0.3 0.84
        release
        wait 0.1)");
    GetDriver().TapAt(unlock);
    Step("let the cards settle", "wait 1");
    EXPECT_EQ(RoleOnTrack(), "Role08");
    EXPECT_EQ(Save().player.currentRoleId, 8);
    EXPECT_THAT(Save().player.unlockRoles, ElementsAre(1, 2, 8));
    EXPECT_EQ(Coins(), 550);

    Step("drag back by one card, and tap the card left behind before the cards settle",
         Lines({DRAG_BACK, "wait 0.1", "press 0.69 0.84", "release", "wait 1"}));
    EXPECT_EQ(RoleOnTrack(), "Role08");
}

// Trying a theme out swaps its world in, which blocks input for a few frames: a wheel spun through the cards
// and a second swipe that follows the first at once still take effect.
TEST_F(LevelShopsTest, TheCardsGoOnPastAThemeThatIsOnlyOnTheWay) {
    EnterSong("Ode to Joy");
    Step("open the themes, and swipe on twice in a row",
         Lines({"tap GameplayUI _themeButton", "wait 0.5", SWIPE_ON, SWIPE_ON, "wait 1"}));
    EXPECT_EQ(ThemeOnTrack(), "Theme03");

    Step("leave, and come back", R"(
        tap GameplayUI _backButton
        wait 1
        tap GameplayUI _themeButton
        wait 0.5
        move 0.5 0.84)");
    ASSERT_EQ(ThemeOnTrack(), "Theme01");
    for (int notch = 0; notch < 2; ++notch) GetDriver().Send(engine::input::Wheel{{0, -1}});
    Step("let the cards settle", "wait 1");
    EXPECT_EQ(ThemeOnTrack(), "Theme03");
}

// A finger that lands while the cards still slide, and lets go or starts to move only once they rest, is not
// cut off by the world that is swapped in as they come to rest.
TEST_F(LevelShopsTest, AFingerThatLandsAsTheCardsComeToRestIsNotCutOff) {
    GivenCoins(1000);
    EnterSong("Ode to Joy");
    Step("open the themes, and swipe on twice",
         Lines({"tap GameplayUI _themeButton", "wait 0.5", SWIPE_ON, "wait 1", SWIPE_ON, "wait 0.2"}));
    ASSERT_THAT(Texts("GameplayUI", "_bottomPanel"), ElementsAre("300"));
    GetDriver().Press(engine::ui_query::ScreenCenter(
        drive::FindTarget(*drive::FindScreen("GameplayUI"), "_unlockButtonCoin")));
    Step("hold a tap on the bar through the cards' rest", "wait 0.2");
    GetDriver().Release();
    Step("let the cards settle", "wait 1");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(Save().player.currentThemeId, 3);
    EXPECT_EQ(ThemeOnTrack(), "Theme03");

    Step("drag back by one card, and put the finger down again before the cards rest",
         Lines({DRAG_BACK, "wait 0.2", "press 0.35 0.84", "wait 0.2", "move 0.45 0.84", "move 0.55 0.84",
                "move 0.6 0.84", "wait 0.3", "release", "wait 1"}));
    EXPECT_EQ(ThemeOnTrack(), "Theme01");
}

TEST_F(LevelShopsTest, OverlappingThemeChangesRunInTurnAndTheLastWins) {
    EnterSong("Ode to Joy");
    Step("before", "print");
    // Each gap catches the swap before it at another stage.
    for (int gap = 0; gap < 6; ++gap) {
        SCOPED_TRACE(gap);
        engine::Component* screen = drive::FindScreen("GameplayUI");
        game::gameplay::GameplayController& level = *drive::CurrentLevel();
        std::string lastReported;
        for (const int themeId : {2, 3, 2, 1}) {
            screen->StartRoutine(level.ChangeTheme(themeId, [&] { lastReported = ThemeOnTrack(); }));
            for (int frame = 0; frame < gap; ++frame) GetDriver().RunFrame();
        }
        Step("let them settle", "wait 1 \n print");
        EXPECT_EQ(lastReported, "Theme01");
        EXPECT_EQ(ThemeOnTrack(), "Theme01");
        EXPECT_EQ(At(Printed().back(), "objects"), At(Printed().front(), "objects"));
    }

    Step("flick through the carousel", R"(
        tap GameplayUI _themeButton
        wait 0.5
        press 0.9 0.84
        move 0.7 0.84
        move 0.4 0.84
        move 0.1 0.84
        release
        wait 2)");
    // The last of the table, however many worlds it has.
    EXPECT_EQ(ThemeOnTrack(),
              game::config::ConfigSimpleAccessor::GetThemeConfig().ThemeInfos().back().SceneName());
    Step("leave, and play", "tap GameplayUI _backButton \n wait 1 \n autoplay \n until GameplayEndUI");
    EXPECT_EQ(Save().mainLevel.winLevelCount, 1);
}

}  // namespace
}  // namespace play
