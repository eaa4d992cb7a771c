// The driver itself.

#include "drive/script.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace testing;

TEST_F(PlayTest, ACommandThatCannotBeCarriedOutNamesItsLineAndTheReason) {
    // The tutorial is not marked as done here, so the guide opens over the gameplay screen. The
    // rows below count on these two being open with no run under way.
    Step("start", "until GuideUI \n wait 2");
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "there is no such command"},
        {"wait", "an argument is missing"},
        {"wait soon", "soon is no number"},
        {"wait inf", "inf is no number"},
        {"wait -1", "cannot be negative"},
        {"wait 0,5", "0,5 is no number"},
        {"hitch 1e15", "a frame lasts at most 86400 s"},
        {"release now", "too many arguments"},
        {"until HomeUI 0.1", "did not open in 0.1 s (open: [GuideUI, GameplayUI])"},
        {"tap HomeUI _tabs[0]", "HomeUI is not open"},
        {"tap GuideUI _nothing", "no field or visible object _nothing"},
        {"tap GameplayUI _stars[7]", "_stars has no entry 7"},
        {"tap GameplayUI _stars[0", "lacks its ]"},
        {"tap GameplayUI _pauseButton", "is hidden"},
        {"tap GameplayUI _startButton", "is covered by"},
        {"autoplay", "no run is under way"},
        {"console help", "needs --debug"},
    };
    for (const auto& [line, reason] : cases) {
        drive::Script script(GetDriver(), {});
        script.RunLine("# A comment counts as a line.");
        EXPECT_THAT([&] { script.RunLine(line); },
                    ThrowsMessage<drive::DriveError>(AllOf(StartsWith("line 2: "), HasSubstr(reason))));
    }
}

TEST_F(PlayTest, TheConsoleIsWorkedThroughTheKeyboard) {
    // Set before the game starts; without it the console command is refused, as the last row of
    // the table above shows.
    options.launch.isDebugBuild = true;
    GivenTutorialDone();
    ReachHome();
    Step("add coins", "console add_prop_coin 70 \n console add_prop_coin 7 \n print");

    // 70 + 7: the second command adds to the first, so both went through.
    EXPECT_EQ(Save().prop.props.ValueOr(game::data::PropType::Coin), 77);
    EXPECT_EQ(At(Printed().back(), "state"), "HomeState");
    EXPECT_TRUE(At(Printed().back(), "run").IsNull());
    EXPECT_THROW(GetDriver().Console("no_such_command"), drive::DriveError);
    // The second leaves the output as the first did, just as long, yet it ran.
    EXPECT_NO_THROW(GetDriver().Console("clear"));
    EXPECT_NO_THROW(GetDriver().Console("clear"));
}

TEST_F(PlayTest, AMonkeyBreaksNothingAndRepeatsItselfForASeed) {
    for (int run = 0; run < 2; ++run) {
        // Wipes what the first round left in the save. This has to come before the calls below,
        // whose values it would wipe too.
        GivenSave([](game::data::GameData& save) { save = {}; });
        GivenTutorialDone();
        GivenCoins(5000);
        GivenAudioDelay(0);
        ReachHome();
        Step("let it loose", "monkey 60 \n print");
        Stop();
    }
    // One print per round gives entries 0 and 1. A difference in any of these parts means that the
    // same command played out differently.
    for (const char* part : {"state", "screens", "save", "objects", "run"})
        EXPECT_EQ(At(Printed()[0], part), At(Printed()[1], part));
}

}  // namespace
}  // namespace play
