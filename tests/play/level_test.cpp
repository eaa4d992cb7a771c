/*
 * Drives a level through its runs while a frame handler compares the music with the track. `Enter`
 * opens the song and attaches that handler, the other methods play, fall, pause, revive or retry
 * through the screens, and `TearDown` checks that music was heard at all. The methods build on
 * each other's end state: `ReviveByAd` needs the fail screen, `Retry` the end screen.
 */
#include "play/level_test.h"

#include "engine/host/game_hold.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/gameplay_controller.h"

namespace play {

using namespace testing;

void LevelTest::Enter(std::string_view song) {
    EnterSong(song);
    Listen();
}

// Each call adds another handler, so one call per test is enough.
void LevelTest::Listen() {
    GetDriver().onFrame.Add([this] { CompareMusicWithTrack(); });
}

void LevelTest::CompareMusicWithTrack() {
    const std::optional<drive::RunView> run = drive::CurrentRun();
    // A full-screen ad holds both, and they go on together when it closes.
    if (!run || engine::GameHold::IsHeld()) return;

    // `IsInTime` is asked on every frame, but only the first frame out of time is reported, so one
    // slip doesn't flood the output.
    if (!_music.IsInTime(*run) && _framesOutOfTime++ == 0)
        ADD_FAILURE() << "the music is not with the track: " << At(drive::Report(), "run").ToJson();
}

void LevelTest::TearDown() {
    // With no frame heard, the comparison would have passed without testing anything.
    EXPECT_GT(_music.FramesHeard(), 0);
    RecordProperty("worstGapMs", fmt::format("{:.2f}", _music.WorstGap() * 1000));
    PlayTest::TearDown();
}

void LevelTest::PlayUntil(const std::function<bool()>& isThere) {
    constexpr double ONE_FRAME = 0.01;
    // Advances in steps of 0.01 seconds. A run that ends early throws, as the condition might then
    // never come true.
    while (!isThere()) {
        if (Screens().back() == "GameplayEndUI" || Screens().back() == "GameplayFaildUI")
            throw drive::DriveError("the run ended first, at {}", CurrentRun().trackTime);
        GetDriver().Autoplay(0, ONE_FRAME);
    }
}

void LevelTest::FallNow() {
    // Brings the lives to 1, for example 3 + (1 - 3), so that one fall is enough.
    Level().AddLife(1 - Level().Hp());
    Step("steer off the track", R"(
        autoplay 6
        until GameplayFaildUI
        close-ads)");
}

void LevelTest::SteerOffAt(float z) {
    const engine::GameObject& ball = Level().MainBall()->Owner();
    PlayUntil([&] { return ball.Position().z >= z; });
    Level().AddLife(1 - Level().Hp());
    GetDriver().Move(engine::Input::PointerPosition() + engine::Vec2(engine::Screen::Width(), 0));
}

void LevelTest::ReviveByAd() {
    Step("revive by an ad", R"(
        tap GameplayFaildUI _reviveAdsButton
        wait 0.1
        close-ads
        wait 0.5)");
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

void LevelTest::PauseFor(double seconds) {
    Step("pause", "tap GameplayUI _pauseButton \n until GameplayPauseUI");
    const double pausedAt = CurrentRun().trackTime;
    GetDriver().Wait(seconds);
    // Exact equality: the track must not move at all during the pause.
    EXPECT_EQ(CurrentRun().trackTime, pausedAt);
    Step("go on", "close-ads \n tap GameplayPauseUI _resumeButton");
}

void LevelTest::PlayToTheWin() {
    Step("play to the end", R"(
        autoplay
        until GameplayEndUI
        close-ads)");
    EXPECT_TRUE(Level().CurrentGameplayData().IsSuccess);
}

void LevelTest::GiveUp() {
    Step("give up", R"(
        tap GameplayUI _pauseButton
        until GameplayPauseUI
        close-ads
        tap GameplayPauseUI _quitButon
        until GameplayEndUI
        close-ads)");
}

void LevelTest::Retry() {
    // Read before the tap starts a new run. It decides where the retry button is: on the right
    // after a win, otherwise in the middle.
    const bool hasWon = Level().CurrentGameplayData().IsSuccess;
    Step("let the result show", "wait 3");
    GetDriver().Tap("GameplayEndUI", hasWon ? "_retryButton_R" : "_retryButton_C");
    Step("wait for the new track", "close-ads \n wait 0.5");
    EXPECT_THAT(Screens(), ElementsAre("GameplayUI"));
}

}  // namespace play
