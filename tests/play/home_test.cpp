// The home screen, with its song and settings pages, the search and the audio delay.

#include "drive/target_path.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_query.h"
#include "game/config/config_simple_accessor.h"
#include "game/ui/home/home_ui.h"
#include "game/ui/home/tab.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace testing;
using game::data::PropType;

// Starts with the tutorial done, so that the home screen can be reached, and adds helpers that tap
// tabs and songs and read back pages, ads and search results.
class HomeTest : public PlayTest {
protected:
    HomeTest() { GivenTutorialDone(); }

    /// Lets the page settle, and closes the ad that a tab may bring.
    void TapTab(const std::string& screen, int index) {
        // On HomeUI the indexes are the bottom tabs, with the shop at 0, the songs at 1 and the
        // settings at 2; on HomeContent they pick a group of songs.
        Step("switch the tab",
             fmt::format("tap {} _tabs[{}] \n wait 0.5 \n close-ads \n wait 0.5", screen, index));
    }

    void StartSong(std::string_view name) {
        // Only presses. What follows depends on the song and the save, such as a reward dialog, an
        // ad, a toast or an offer of coins, so the caller has to wait for it.
        Step("press the song's button", "tap HomeContent " + ScrollToSong(name) + "._buttonStart");
    }

    bool IsUnlocked(int levelId) { return Save().mainLevel.levelInfos.ValueOr(levelId).isUnlock; }

    /// The placements of the native ads that tabs have brought so far.
    std::vector<engine::Value> TabAds() {
        std::vector<engine::Value> placements;
        // Earlier events stay in the list, so the result grows with each tab ad, in order of
        // arrival.
        for (const engine::Value& ad : Events("Ads_Native")) {
            if (At(ad, "AdsType").AsString().starts_with("AdTab")) placements.push_back(At(ad, "AdsType"));
        }
        return placements;
    }

    /// The pages of the home screen that are open, and the bottom tabs that are on.
    static std::pair<std::vector<int>, std::vector<int>> OpenPages() {
        // The home screen must be open, as its fields are looked up by paths such as _contents[1].
        // Pages and tabs are read apart from each other, so a caller can see when they disagree.
        std::pair<std::vector<int>, std::vector<int>> found;
        const auto at = [](std::string_view field, int index) -> engine::GameObject& {
            return drive::FindTarget(*drive::FindScreen("HomeUI"), fmt::format("{}[{}]", field, index));
        };
        for (int index = 0; index < 3; ++index) {
            const auto* page = at("_contents", index).GetComponent<game::ui::GameUIBase>();
            // A page in any state but Opened is left out, so let the screen settle first.
            if (page->State() == zelkan::ui::UIState::Opened) found.first.push_back(index);
            if (at("_tabs", index).GetComponent<game::ui::Tab>()->IsOn()) found.second.push_back(index);
        }
        return found;
    }

    std::vector<std::string> Results() { return Texts("MusicSearchUI", "_virtualScrollRect"); }
};

TEST_F(HomeTest, TheTabsShowOnePageAtATimeAndTheSwitchesAreKept) {
    ReachHome();
    EXPECT_TRUE(IsShown("HomeUI", "_contents[1]"));
    TapTab("HomeUI", 1);
    EXPECT_THAT(Events("Home_Tab_Click"), SizeIs(1)) << "the page in view is not opened again";
    TapTab("HomeUI", 0);
    Step("the shop is open", "until ShopContent 1");
    TapTab("HomeUI", 2);
    // The song belongs to the page at index 1, so its absence shows that this page is gone from
    // view.
    EXPECT_THAT(Texts("HomeUI"), AllOf(Contains("Audio delay"), Not(Contains("Little Star"))));

    // One tap changes the sound, two bring the vibration back to where it was; after the restart,
    // one has to be off and the other on.
    Step("turn the sound off, and the vibration off and on", R"(
        tap SettingContent _audioSwitch
        tap SettingContent _vibrationSwitch
        tap SettingContent _vibrationSwitch)");
    Restart();
    TapTab("HomeUI", 2);
    EXPECT_FALSE(Save().setting.isMasterOn);
    EXPECT_FALSE(IsShown("SettingContent", "_audioSwitch._toggleCheck"));
    EXPECT_TRUE(IsShown("SettingContent", "_vibrationSwitch._toggleCheck"));
}

TEST_F(HomeTest, EveryBottomTabTapAndEveryNewGroupAsksForANativeAd) {
    ReachHome();
    TapTab("HomeContent", 0);
    EXPECT_THAT(TabAds(), IsEmpty()) << "the group already shown asks for nothing";
    TapTab("HomeContent", 2);
    EXPECT_THAT(TabAds(), ElementsAre("AdTabTop"));

    const float interval = game::config::ConfigSimpleAccessor::GetADConfig().NativeTabSwitchInterval();
    // The second tab ad would be held back if it came within the interval, so the wait goes one
    // second beyond it.
    Step("let the tab ads' interval pass", fmt::format("wait {}", interval + 1));
    TapTab("HomeUI", 1);
    EXPECT_THAT(TabAds(), ElementsAre("AdTabTop", "AdTabBottom")) << "the page already shown asks too";
    EXPECT_THAT(OpenPages().first, ElementsAre(1));
}

TEST_F(HomeTest, TheHomeScreenOpensOnTheGivenPageOrElseTheLastOneShown) {
    ReachHome();
    // The order matters. Page 0 is shown first, so that opening without a page has to give 0 and
    // not page 1, on which the game starts.
    for (const auto& [given, shown] : {std::pair{std::optional(0), 0}, {std::nullopt, 0}, {2, 2}}) {
        dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen("HomeUI")).Close();
        game::ui::HomeUI::Open(given);
        Step("let it settle", "wait 0.5");
        EXPECT_EQ(OpenPages(), std::pair(std::vector{shown}, std::vector{shown})) << given.value_or(-1);
        EXPECT_TRUE(IsShown("HomeUI", fmt::format("_contents[{}]", shown)));
    }
}

TEST_F(HomeTest, EachGroupListsItsSongsAndLikesAreKept) {
    ReachHome();
    // Likes toggle: one tap leaves "Minuet in G" liked, two leave "Ode to Joy" as it was. Group 3
    // holds the liked songs, so after the restart it lists the first and not the second.
    Step("pick one song and like two, one only briefly", R"(
        tap HomeContent MusicItem["Minuet in G"]._buttonSelect
        tap HomeContent MusicItem["Minuet in G"]._buttonLike
        tap HomeContent MusicItem["Ode to Joy"]._buttonLike
        tap HomeContent MusicItem["Ode to Joy"]._buttonLike)");
    EXPECT_THAT(Texts("HomeContent", "_musicPreview"), Contains("Minuet in G"));

    Restart();
    const std::tuple<int, const char*, const char*> groups[]{
        {1, "Für Elise", "Minuet in G"}, {2, "Lagoon Hop", "Ode to Joy"}, {3, "Minuet in G", "Ode to Joy"}};
    for (const auto& [group, listed, unlisted] : groups) {
        TapTab("HomeContent", group);
        EXPECT_THAT(Texts("HomeContent", fmt::format("_virtualScrollRects[{}]", group)),
                    AllOf(Contains(listed), Not(Contains(unlisted))));
    }

    TapTab("HomeContent", 0);
    EXPECT_FALSE(IsShown("HomeContent", "_buttonMoveToTop"));
    ScrollToSong("Habanera");
    Step("go back to the top", "tap HomeContent _buttonMoveToTop \n wait 1");
    EXPECT_THAT(Texts("HomeContent", "_virtualScrollRects[0]"), Contains("Little Star"));
    EXPECT_FALSE(IsShown("HomeContent", "_buttonMoveToTop"));
}

TEST_F(HomeTest, TheSearchFindsNamesAndArtistsInAnyCaseAndClosesOnceALevelIsEntered) {
    GivenCoins(100);
    ReachHome();
    Step("open the search", "tap HomeContent _buttonSearch \n wait 0.5");
    EXPECT_EQ(Results().at(0), "Popular");
    // The like is given on the song page while the search is closed, so its row has to take on the
    // new state when it opens again.
    Step("like a popular song between two visits", R"(
        tap MusicSearchUI _buttonClose
        tap HomeContent MusicItem["Ode to Joy"]._buttonLike
        tap HomeContent _buttonSearch
        wait 0.5)");
    EXPECT_TRUE(IsShown("MusicSearchUI", R"(MusicItem["Ode to Joy"]._checkLike)"));

    Step("type a name", "type FÜR el \n wait 1");
    EXPECT_THAT(Results(), Contains("Für Elise").Times(2)) << "as a match, and as a popular song";
    // The text starts inside a word of the artist's name, so a match need not begin a word. "Für
    // Elise" no longer matches and is left once, as a popular song.
    Step("type an artist", "tap MusicSearchUI _buttonClear \n type phen fo \n wait 1");
    EXPECT_THAT(Results(), AllOf(Contains("Oh! Susanna"), Contains("Für Elise").Times(1)));

    Step("buy the match", "tap MusicSearchUI MusicItem[0]._buttonStart \n until MusicRewardUI");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI", "MusicSearchUI", "MusicRewardUI"));
    Step("play it", "tap MusicRewardUI _buttonStart");
    AwaitLevel();
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

// The search's popular songs open under the search button, a song for coins right below it.
TEST_F(HomeTest, ADoubleTapOnTheSearchButtonOnlyOpensTheSearch) {
    // Exactly the price of the row tapped at the end, so a purchase made by the second tap would
    // show in the balance.
    GivenCoins(300);
    ReachHome();
    // Worked out before the first tap, because the second has to hit the same point of the screen,
    // whatever lies there by then.
    const engine::Vec2 point =
        engine::ui_query::ScreenCenter(drive::FindTarget(*drive::FindScreen("HomeContent"), "_buttonSearch"));
    GetDriver().TapAt(point);
    Step("let a tenth of a second pass", "wait 0.1");
    GetDriver().TapAt(point);
    Step("let the rows settle", "wait 1");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI", "MusicSearchUI"));
    EXPECT_EQ(Save().prop.props.ValueOr(PropType::Coin), 300);

    // Without this, a search whose rows took no taps at all would pass.
    Step("a row at rest takes a tap", "tap MusicSearchUI MusicItem[2]._buttonStart \n until MusicRewardUI");
    EXPECT_EQ(Save().prop.props.ValueOr(PropType::Coin), 0);
}

// A row that the search fills anew may be handed the song of another row, under a finger that is still down.
TEST_F(HomeTest, APressOnARowThatTheSearchFillsAnewClicksNothing) {
    ReachHome();
    Step("search", "tap HomeContent _buttonSearch \n wait 0.5 \n type Can \n wait 1");
    const engine::Vec2 point = engine::ui_query::ScreenCenter(
        drive::FindTarget(*drive::FindScreen("MusicSearchUI"), R"(MusicItem["Ode to Joy"]._buttonStart)"));
    // The matches change only after a short delay, so the finger is already down when the row gets
    // another song.
    GetDriver().Type("-");
    GetDriver().Press(point);
    Step("hold while the matches change", "wait 0.4 \n release \n wait 1");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI", "MusicSearchUI"));

    // The same point now starts "Für Elise", which proves that the row had changed songs during
    // the press.
    GetDriver().TapAt(point);
    AwaitLevel();
    EXPECT_THAT(Texts("GameplayUI", "_musicNameText"), ElementsAre("Für Elise")) << "a fresh tap is taken";
}

TEST_F(HomeTest, ALikeInTheSearchShowsOnTheSongPage) {
    const auto likeInSearch = [&](std::string_view song) {
        Step("open the search", "tap HomeContent _buttonSearch \n wait 0.5");
        GetDriver().Tap("MusicSearchUI", fmt::format(R"(MusicItem["{}"]._buttonLike)", song));
        Step("close it", "tap MusicSearchUI _buttonClose \n wait 0.5");
    };
    ReachHome();
    likeInSearch("Ode to Joy");
    EXPECT_TRUE(IsShown("HomeContent", R"(MusicItem["Ode to Joy"]._checkLike)"));

    // With the liked songs in view, the like has to reach a list that is already open, without a
    // change of tab.
    TapTab("HomeContent", 3);
    likeInSearch("Für Elise");
    EXPECT_THAT(Texts("HomeContent", "_virtualScrollRects[3]"), IsSupersetOf({"Ode to Joy", "Für Elise"}));
}

TEST_F(HomeTest, TheAudioDelaysBallStaysWholeInItsLaneAtEitherEnd) {
    for (const float delay : {-1.0f, 1.0f}) {
        // Written before the game starts; hence the stop at the end of each round.
        GivenAudioDelay(delay);
        ReachHome();
        TapTab("HomeUI", 2);
        Step("open the audio delay",
             "tap SettingContent _buttonMusicAdjust \n until MusicAdjustUI \n wait 0.5");
        const engine::GameObject& node =
            drive::FindTarget(*drive::FindScreen("MusicAdjustUI"), "_controlNode");
        const engine::Rect ball = node.FindComponent<engine::RectTransform>("Ball")->ScreenRect();
        // The lane is the nearest mask around the ball, which cuts off what lies outside it.
        const engine::Rect lane = node.GetComponentInParent<engine::RectMask>()
                                      ->Owner()
                                      .GetComponent<engine::RectTransform>()
                                      ->ScreenRect();
        EXPECT_GE(ball.y, lane.y) << delay;
        EXPECT_LE(ball.Max().y, lane.Max().y) << delay;
        Stop();
    }
}

TEST_F(HomeTest, TheAudioDelayIsStoredOnlyByItsButtonAndShiftsTheNextRun) {
    const auto openScreen = [&] {
        TapTab("HomeUI", 2);
        Step("open the audio delay", "tap SettingContent _buttonMusicAdjust \n until MusicAdjustUI");
    };
    const auto press = [&](const std::string& button, int times) {
        while (times-- > 0) Step("step the delay", "tap MusicAdjustUI " + button);
    };
    ReachHome();
    openScreen();
    // The clip repeats with a silent part. The first tap falls into it and must leave no mark; the
    // wait of 1.5 s leads back to where the clip sounds.
    Step("tap while the clip is silent", "wait 2.2 \n press 0.5 0.4 \n release \n wait 1.5");
    EXPECT_FALSE(IsShown("MusicAdjustUI", "_anchorsLine"));
    Step("tap while it plays", "press 0.5 0.4 \n release \n wait 0.1");
    EXPECT_TRUE(IsShown("MusicAdjustUI", "_anchorsLine"));
    press("_buttonPlus", 3);
    press("_buttonReduce", 3);
    EXPECT_THAT(Texts("MusicAdjustUI", "_textDelay"), ElementsAre("0.00"));
    // Brings the delay to -0.05, and the restart follows without the close button, so this has to
    // be lost.
    press("_buttonReduce", 5);

    Restart();
    openScreen();
    // Twelve steps of 0.01 from zero give 0.12. Had the earlier -0.05 been stored, the result
    // would be 0.07.
    press("_buttonPlus", 12);
    Step("keep it", "tap MusicAdjustUI _buttonClose");
    Restart();
    EXPECT_FLOAT_EQ(game::ui::MusicAdjustUI::GetConfiguredMusicDelayTime(), 0.12f);

    // The track's time has the stored delay taken off, so the two agree only when the music waited for it.
    EnterSong("Ode to Joy");
    Step("run", "autoplay 0 2 \n print");
    // The tolerance is well below the delay of 0.12, so a delay left out of account would fail.
    EXPECT_NEAR(At(Printed().back(), "run.trackTime").AsNumber(),
                At(Printed().back(), "run.musicTime").AsNumber(), 0.04);
}

TEST_F(HomeTest, ASongIsPaidForOnceAndTooFewCoinsChangeNothing) {
    GivenCoins(120);
    StartSong("Oh! Susanna");
    Step("see the new song", "until MusicRewardUI");
    EXPECT_THAT(Texts("HomeContent", R"(_virtualScrollRects[0].MusicItem["Oh! Susanna"]._buttonStart)"),
                ElementsAre("Play"));
    EXPECT_FALSE(IsShown("HomeContent", R"(_virtualScrollRects[0].MusicItem["Oh! Susanna"]._checkLock)"));
    EXPECT_FALSE(IsShown("HomeContent", "_musicPreview._labelCoin"));
    EXPECT_THAT(Texts("HomeUI", "_coinWidget"), ElementsAre("20"));

    Restart();
    StartSong("Canon in D");
    Step("be offered coins", "until GetCoinUI");
    EXPECT_THAT(Events("Unlock_Fail"), SizeIs(1));

    Restart();
    EnterSong("Oh! Susanna");
    EXPECT_EQ(Save().prop.props.ValueOr(PropType::Coin), 20);
    EXPECT_FALSE(IsUnlocked(7));
}

TEST_F(HomeTest, AdsUnlockSongsUntilThereIsNoneLeftToRecommend) {
    GivenSave([](game::data::GameData& save) {
        // Leaves two songs to be unlocked by an ad, 5 ("Greensleeves") and 9 ("Habanera"). Once
        // the first is unlocked, the second is the one left to recommend.
        for (const int id : {11, 15}) save.mainLevel.levelInfos[id].isUnlock = true;
    });
    StartSong("Greensleeves");
    Step("watch the ad", "wait 0.5 \n close-ads \n until MusicRewardUI");
    Restart();
    EXPECT_THAT(Texts("HomeContent", "_recommendMusic"), Contains("Habanera"));
    Step("take the recommendation",
         "tap HomeContent _recommendMusic \n wait 0.5 \n close-ads \n until MusicRewardUI");
    // Checked here and again after the restart, so that both the running game and the stored save
    // are seen to offer nothing more.
    EXPECT_FALSE(IsShown("HomeContent", "_recommendMusic"));
    Restart();
    EXPECT_TRUE(IsUnlocked(5) && IsUnlocked(9));
    EXPECT_FALSE(IsShown("HomeContent", "_recommendMusic"));
}

TEST_F(HomeTest, TheRecommendationKeepsItsSongWhileOtherSongsUnlock) {
    GivenCoins(1000);
    Step("open the home screen", "until HomeUI");
    // A copy of the texts, to compare after each purchase; the last one is the song's name.
    const std::vector<std::string> offered = Texts("HomeContent", "_recommendMusic");
    for (const char* song : {"Oh! Susanna", "Canon in D", "A Little Night Music"}) {
        StartSong(song);
        Step("buy it and put it off", "until MusicRewardUI \n tap MusicRewardUI _buttonClose \n wait 0.5");
        EXPECT_EQ(Texts("HomeContent", "_recommendMusic"), offered) << song;
    }

    const std::string& recommended = offered.back();
    StartSong(recommended);
    Step("unlock the recommended song from its row", "wait 0.5 \n close-ads \n until MusicRewardUI");
    EXPECT_THAT(Texts("HomeContent", "_recommendMusic"), Not(Contains(recommended)));
}

TEST_F(HomeTest, WithNoAdToShowTheSongStaysLockedBehindOneToast) {
    GivenNoAds();
    StartSong("Greensleeves");
    // Times from the first tap: the second comes at 2 s, the toast is still up at 4 s and gone at
    // 5 s. It lasts between 2 and 3 s, and a new message starts that time again.
    Step("let the toast nearly go", "wait 2");
    StartSong("Greensleeves");
    Step("the second message has its own time", "wait 2");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI", "ToastUI"));
    Step("it goes", "wait 1");
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    EXPECT_FALSE(IsUnlocked(5));
    EXPECT_THAT(Events("Unlock_Fail"), SizeIs(2));
}

// A finger that comes down on a list that still glides only stops it: the row that happens to pass under it
// at that moment was not aimed at.
TEST_F(HomeTest, ATapThatStopsTheGlidingListClicksNoRow) {
    // Enough to buy a song, so a click let through could cost coins.
    GivenCoins(1000);
    ReachHome();
    // The finger travels from 0.85 to 0.45 of the screen's height and is released in motion, which
    // sets the list gliding.
    Step("flick the list up", R"(
        press 0.4 0.85
        move 0.4 0.75
        move 0.4 0.6
        move 0.4 0.45
        release)");
    GetDriver().RunFrame();
    const auto& list = *drive::FindTarget(*drive::FindScreen("HomeContent"), "_virtualScrollRects[0]")
                            .GetComponent<engine::ScrollRect>();
    ASSERT_GT(glm::length(list.Velocity()), 500) << "the flick glides";
    // Taken while the list glides, so the point lies on a button at the moment of the tap. It is
    // empty when the button offers no point to hit, hence the assertion.
    const auto point = engine::ui_query::TapPoint(drive::FindTarget(
        *drive::FindScreen("HomeContent"), "_virtualScrollRects[0].MusicItem[1]._buttonStart"));
    ASSERT_TRUE(point);
    GetDriver().TapAt(*point);
    Step("let it settle", "wait 1");
    EXPECT_EQ(list.Velocity(), engine::Vec2());
    EXPECT_THAT(Events("Song_Click"), IsEmpty());
    EXPECT_THAT(Screens(), ElementsAre("HomeUI"));
    EXPECT_EQ(Save().prop.props.ValueOr(PropType::Coin), 1000);

    GetDriver().Tap("HomeContent", "_virtualScrollRects[0].MusicItem[1]._buttonStart");
    EXPECT_THAT(Events("Song_Click"), SizeIs(1)) << "the list at rest takes the tap";
}

TEST_F(HomeTest, TheStarsOfAWinUnlockASongInTheList) {
    GivenNoAds();
    // Five stars and the three of the win make 8, enough to unlock the song.
    GivenStars(5);
    EnterSong("Ode to Joy");
    Step("win", "autoplay \n until GameplayEndUI");
    Restart();
    const std::string row = ScrollToSong("Canon in D");
    EXPECT_FALSE(IsShown("HomeContent", row + "._checkLock"));
    EXPECT_THAT(Texts("HomeContent", row + "._buttonStart"), ElementsAre("Play"));
    EXPECT_THAT(Texts("HomeUI", "_starWidget"), ElementsAre("8"));
}

}  // namespace
}  // namespace play
