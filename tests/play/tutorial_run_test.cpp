/*
 * Plays the tutorial from an empty save: a lifted finger must hold the run in its lead-in, and the
 * run must still be winnable afterwards.
 */
#include "game/gameplay/gameplay_controller.h"
#include "play/level_test.h"

namespace play {
namespace {

using namespace testing;

TEST_F(LevelTest, TheTutorialAndItsLeadInWaitForALiftedFinger) {
    GivenSave([](game::data::GameData& save) { save = {}; });
    Step("read how to play", "until GuideUI");
    AwaitLevel();
    Listen();
    Step("start, and lift the finger in the lead-in", R"(
        tap GuideUI _closeButton
        wait 0.5
        autoplay 0 0.3
        release
        until GameplayGuideUI
        wait 2)");
    EXPECT_FALSE(CurrentRun().playing);
    // Below zero, the track has not yet reached its start.
    EXPECT_LT(CurrentRun().trackTime, 0);

    PlayToTheWin();
    EXPECT_EQ(CurrentRun().perfect, 5);
    Restart();
    EXPECT_TRUE(Save().mainLevel.isCompleteLevel);
}

}  // namespace
}  // namespace play
