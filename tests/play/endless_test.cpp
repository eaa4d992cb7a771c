// The endless mode. No screen offers it, so the test turns it on by hand.

#include "engine/audio/audio_source.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/level_borad.h"
#include "game/gameplay/rig/railway.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace testing;

TEST_F(PlayTest, TheEndlessModeLaysTheTrackOutThreeTimes) {
    GivenTutorialDone();
    GivenNoAds();
    EnterSong("Minuet in G");
    game::gameplay::GameplayController& level = *drive::CurrentLevel();
    const auto& run = level.CurrentGameplayData();
    const int lives = level.Hp();
    level.SetIfiniteMode(true);

    // As each lap ends.
    std::vector<int> perfects;
    std::vector<float> speeds;
    GetDriver().onFrame.Add([&] {
        if (run.IfiniteCount == std::ssize(perfects)) return;
        perfects.push_back(level.Grades().perfect);
        speeds.push_back(level.GetRailway().SpeedForward);
    });
    Step("play every lap", "autoplay \n until GameplayEndUI");

    ASSERT_THAT(perfects, SizeIs(3));
    EXPECT_THAT(perfects, ElementsAre(Gt(0), 2 * perfects[0], 3 * perfects[0]));
    EXPECT_THAT(speeds, ElementsAre(FloatEq(10), FloatEq(9.5f), FloatEq(9)));
    EXPECT_EQ(level.Hp(), lives);
    EXPECT_TRUE(run.IsSuccess);
    EXPECT_EQ(run.Progress, 1);
    EXPECT_EQ(At(Events("Level_Victory").at(0), "Mode"), "Endless");
}

class EndlessTest : public PlayTest {
protected:
    EndlessTest() {
        GivenTutorialDone();
        GivenNoAds();
    }

    game::gameplay::GameplayController& Level() { return *drive::CurrentLevel(); }
    float BallZ() { return Level().MainBall()->Owner().Position().z; }
    double SongTime() { return Level().GetLevelBorad().audioSource->Time(); }

    void EnterEndless() {
        EnterSong("Minuet in G");
        Level().SetIfiniteMode(true);
    }
    void PlayTo(float z) {
        while (BallZ() < z) GetDriver().Autoplay(0, 0.01);
    }
};

// The second lap plays its song faster, and the song must go on from where it was.
TEST_F(EndlessTest, APauseInALaterLapLeavesTheSongWhereItWas) {
    EnterEndless();
    const float lap2 = Level().CurrentGameplayData().MaxLength + game::gameplay::GameplayController::LAP_GAP;
    // Ten units of the track, played through and then across a pause.
    std::vector<double> songTimes;
    for (const float z : {lap2 + 80, lap2 + 90}) {
        PlayTo(z);
        songTimes.push_back(SongTime());
    }
    ASSERT_EQ(Level().CurrentGameplayData().IfiniteCount, 1);
    Step("pause", "tap GameplayUI _pauseButton \n until GameplayPauseUI \n wait 1");
    Step("go on", "tap GameplayPauseUI _resumeButton");
    PlayTo(lap2 + 100);
    songTimes.push_back(SongTime());

    EXPECT_NEAR(songTimes[2] - songTimes[1], songTimes[1] - songTimes[0], 0.02);
}

// The gap between the laps puts the end of each later one beyond a whole number of track lengths.
TEST_F(EndlessTest, APauseJustBeforeALaterLapEndsLetsTheSongGoOn) {
    EnterEndless();
    const float lapEnd =
        2 * Level().CurrentGameplayData().MaxLength + game::gameplay::GameplayController::LAP_GAP;
    PlayTo(lapEnd - 3);
    const engine::AudioSource& song = *Level().GetLevelBorad().audioSource;
    ASSERT_TRUE(song.IsPlaying());
    Step("pause", "tap GameplayUI _pauseButton \n until GameplayPauseUI \n wait 1");
    Step("go on", "tap GameplayPauseUI _resumeButton");
    PlayTo(lapEnd - 1);

    EXPECT_TRUE(song.IsPlaying());
}

// The ball goes back to its last tile, and the song to where it was when the ball was there before.
TEST_F(EndlessTest, ARevivalInALaterLapPutsTheSongBackAsFarAsTheBall) {
    options.launch.settings.ads.fill = true;  // The revive is paid for with one.
    EnterEndless();
    const float z =
        Level().CurrentGameplayData().MaxLength + game::gameplay::GameplayController::LAP_GAP + 80;
    PlayTo(z);
    ASSERT_EQ(Level().CurrentGameplayData().IfiniteCount, 1);
    const double before = SongTime();

    Level().AddLife(1 - Level().Hp());
    Step("fall", "autoplay 6 \n until GameplayFaildUI \n release \n close-ads");
    ASSERT_LT(Level().MainBall()->LastTile()->Position().z, z - 1)
        << "the revive must come before that place";
    Step("revive by an ad", R"(
        tap GameplayFaildUI _reviveAdsButton
        wait 0.1
        close-ads
        wait 0.5
        autoplay 0 0.1)");
    PlayTo(z);

    EXPECT_NEAR(SongTime(), before, 0.03);
}

}  // namespace
}  // namespace play
