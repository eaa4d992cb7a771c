// The endless mode. No screen offers it, so the test turns it on by hand.

#include "game/gameplay/gameplay_controller.h"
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

}  // namespace
}  // namespace play
