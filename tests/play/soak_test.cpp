// Long play. CTest runs a little of it; tests/soak runs the instances that are disabled here.

#include <fmt/ranges.h>
#include <malloc.h>

#include "engine/host/application.h"
#include "engine/host/game_hold.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_query.h"
#include "game/core/game.h"
#include "game/core/input_manager.h"
#include "play/music_with_track.h"
#include "play/play_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace play {
namespace {

using namespace testing;

/// What a player who wants to go home taps on each screen. Any other screen must go by itself.
const std::multimap<std::string, std::string> WAYS_OUT = {
    {"CoinRewardUI", "_buttonClaim"},   {"GameplayEndUI", "_homeButton"},
    {"GameplayEndUI", "_nextButton_C"}, {"GameplayFaildUI", "_reviveFreeButton"},
    {"GameplayPauseUI", "_quitButon"},  {"GameplayUI", "_backButton"},
    {"GetCoinUI", "_buttonClose"},      {"GuideUI", "_closeButton"},
    {"MusicAdjustUI", "_buttonClose"},  {"MusicRewardUI", "_buttonClose"},
    {"MusicSearchUI", "_buttonClose"},  {"RateUsUI", "_closeButton"},
    {"RoleRewardUI", "_buttonClose"}};

class SoakTest : public PlayTest {
protected:
    /// Leaves whatever is open, and plays a level that is under way for that long before giving it up.
    void GoHome(double secondsOfPlay) {
        constexpr double PATIENCE = 120;
        drive::Driver& driver = GetDriver();
        for (const double end = driver.Now() + PATIENCE; driver.CloseAds(), !IsAtHome(); driver.Wait(0.25)) {
            if (driver.Now() > end)
                throw drive::DriveError("there is no way home from [{}]", fmt::join(Screens(), ", "));
            if (!TapAWayOut() && drive::CurrentLevel()) PlayAndPause(secondsOfPlay);
        }
    }

private:
    bool IsAtHome() const {
        return Screens() == std::vector<std::string>{"HomeUI"} && drive::IsFullyOpen("HomeUI") &&
               game::Game::GetInputManager().IsEnable() && !engine::ui_query::Clickables().empty();
    }

    bool TapAWayOut() {
        return std::ranges::any_of(WAYS_OUT, [this](const auto& way) {
            return drive::IsListed(way.first) && TryTo([&] { GetDriver().Tap(way.first, way.second); });
        });
    }

    void PlayAndPause(double seconds) {
        TryTo([&] {
            GetDriver().Autoplay(0, seconds);
            // The tutorial has no pause button, and stops for a pointer that is lifted.
            if (!drive::CurrentRun() || !Save().mainLevel.isCompleteLevel) return;
            GetDriver().Tap("GameplayUI", "_pauseButton");
        });
    }

    static bool TryTo(const std::function<void()>& action) {
        try {
            action();
            return true;
        } catch (const drive::DriveError&) {
            return false;
        }
    }
};

/// By the seed and the number of spells. Any four seeds in a row cover fresh and rich saves, with ads and
/// without, and every third plays the levels that ship.
class MonkeySoakTest : public SoakTest, public WithParamInterface<std::tuple<int, int>> {};

INSTANTIATE_TEST_SUITE_P(Short, MonkeySoakTest, Combine(Range(1, 5), Values(1)));
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, MonkeySoakTest, Combine(Range(1, 25), Values(6)));

TEST_P(MonkeySoakTest, BreaksNothingAndCanAlwaysGoHome) {
    constexpr double SPELL = 50;
    const auto [seed, spells] = GetParam();
    options.seed = seed;
    options.launch.settings.ads.fill = seed & 1;
    if (seed % 3 == 0) options.launch.assetsFolder.clear();
    if (seed & 2) {
        GivenTutorialDone();
        GivenCoins(20'000);
        GivenStars(40);
    }

    int lowestBalance = 0;
    GetDriver().Until(seed & 2 ? "HomeUI" : "GuideUI");
    GetDriver().onFrame.Add([&] {
        for (const auto& [type, count] : Save().prop.props) lowestBalance = std::min(lowestBalance, count);
    });
    // As in the level tests, passing over the frames of a minimised window as well as those of an ad.
    MusicWithTrack music;
    int framesOutOfTime = 0;
    GetDriver().onFrame.Add([&] {
        const std::optional<drive::RunView> run = drive::CurrentRun();
        if (!run || engine::GameHold::IsHeld() || engine::Application::IsPaused()) return;
        if (!music.IsInTime(*run) && framesOutOfTime++ < 3)
            ADD_FAILURE() << "the music is not with the track at " << GetDriver().Now()
                          << " s: " << At(drive::Report(), "run").ToJson();
    });
    for (int spell = 0; spell < spells; ++spell) {
        Step("let it loose", fmt::format("monkey {}", SPELL));
        // Nothing else draws. A single spell goes without, since starting the graphics takes longer than it
        // does.
        if (spells > 1) GetDriver().Shot(DataFolder() / "spell.png");
        GoHome(8);
        ASSERT_THAT(log.TakeErrors(), IsEmpty());
    }
    EXPECT_EQ(lowestBalance, 0);
    fmt::print("seed {}: {} s of monkey in {:.0f} s of play, {} runs, {} wins\n", seed, spells * SPELL,
               GetDriver().Now(), Save().mainLevel.completedLevelCount, Save().mainLevel.winLevelCount);
}

/// By the number of levels.
class LevelSoakTest : public SoakTest, public WithParamInterface<int> {
protected:
    /// Without the lines of the log, which only the test keeps.
    size_t HeapKiB() const {
        const size_t withOneLog = HeapBytes();
        const std::vector<std::string> copy = log.Lines();
        return (withOneLog - (HeapBytes() - withOneLog)) / 1024;
    }

    static size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
        return __sanitizer_get_current_allocated_bytes();
#else
        return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    }
};

INSTANTIATE_TEST_SUITE_P(Short, LevelSoakTest, Values(8));
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, LevelSoakTest, Values(100));

TEST_P(LevelSoakTest, LevelsEnteredAndLeftLeaveNoObjectsBehind) {
    constexpr int LEVELS_TO_FILL_THE_CACHES = 4;
    GivenTutorialDone();
    GivenNoAds();
    size_t settled = 0;
    for (int level = 1; level <= GetParam(); ++level) {
        EnterSong(level % 2 ? "Ode to Joy" : "Minuet in G");
        GoHome(1.2);
        GetDriver().Wait(0.5);

        const size_t objects = engine::SceneManager::Get().ObjectCount();
        if (level <= LEVELS_TO_FILL_THE_CACHES) settled = std::max(settled, objects);
        EXPECT_LE(objects, settled) << "after level " << level;
        if (level % 10 == 0) fmt::print("{} levels: {} objects, {} KiB of heap\n", level, objects, HeapKiB());
    }
    EXPECT_EQ(Save().mainLevel.completedLevelCount, GetParam());
}

}  // namespace
}  // namespace play
