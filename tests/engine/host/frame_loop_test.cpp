/*
 * Runs the frame loop on a deterministic host, whose time moves by frames and by hitches the test
 * asks for, and checks that the game's time, its music and the messages it gets stay in agreement.
 * A Track component adds up the steps' lengths and notes what it is told, and the tests hold it
 * against the mixer's time and the recorded sound. The later tests take the audio device, the game
 * clock and the frame pacer alone. Those of the device run in real time and must set the SDL
 * driver before the device is built.
 */
#include "engine/host/frame_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/mix_time.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/audio_device.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/game_hold.h"
#include "engine/host/input.h"
#include "engine/host/wall_clock.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

/// Moves as the game's track does, by the steps' lengths alone, and notes what it is told.
struct Track : Component {
    void Update() override {
        time += Time::DeltaTime();
        steps.push_back(Time::UnscaledDeltaTime());
        // Adds one for each step that sees the press, so a press shown to several steps of one
        // frame would count too often.
        presses += Input::GetPointerDown();
    }
    void OnApplicationFocus(bool hasFocus) override { told.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { told.push_back(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { told.push_back("quit"); }

    double time = 0;
    int presses = 0;
    std::vector<double> steps;
    std::vector<std::string> told;
};

// The members are built in the order written: the loop is given the host, and the track is created
// once the loop exists.
class FrameLoopTest : public testing::Test {
protected:
    AudioSource& Play(std::shared_ptr<AudioClip> clip) {
        auto& source = track.Owner().AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }

    support::LogCapture log;
    DeterministicHost host;
    FrameLoop loop{host, {.startScene = ""}, std::make_shared<support::MemoryAssets>()};
    Track& track = GameObject::Create("Track").AddComponent<Track>();
};

TEST_F(FrameLoopTest, ALongFrameIsSplitAndAStallIsCutShort) {
    loop.RunFor(1);
    EXPECT_EQ(track.steps.size(), 60);
    // Takes the steps out and leaves the list empty, so the next count starts from zero.
    EXPECT_THAT(std::exchange(track.steps, {}), Each(DoubleNear(1.0 / 60, 1e-8)));

    Input::Post(input::PointerPress{});
    host.Hitch(0.1);
    loop.RunFrame();
    // The long frame becomes five steps of at most 0.02 s, and the press shows in only one of
    // them.
    EXPECT_EQ(track.steps.size(), 5);
    EXPECT_EQ(track.presses, 1);

    host.Hitch(2);
    loop.RunFrame();
    EXPECT_THAT(track.steps, Each(testing::Le(0.02)));
    // The frames before come to about 1.1 s, so the stall of 2 s adds only about 0.25 s to the
    // track.
    EXPECT_NEAR(track.time, 1.35, 1e-5);
    EXPECT_EQ(Application::UnixTime(), 1'735'732'803) << "the date is not held";
}

TEST_F(FrameLoopTest, TrackAndMusicStayTogetherThroughWhateverHoldsThem) {
    // The clip must outlast all six rounds below, each of which runs ten seconds of frames after
    // its upset.
    AudioSource& music = Play(AudioClip::Silence(200));
    const auto minimise = [&] {
        Application::NotifyPause(true);
        loop.RunFor(3);
        Application::NotifyPause(false);
    };
    // The hold lasts until this function returns. Steps go on under it and see the press, but they
    // add nothing to the track's time, and the music has no mixer time to give.
    const auto showAd = [&] {
        const GameHold hold;
        const double before = track.time;
        Input::Post(input::PointerPress{});
        loop.RunFor(3);
        EXPECT_EQ(track.time, before);
        EXPECT_EQ(track.presses, 1);
        EXPECT_FALSE(music.MixerTime());
    };
    // The first upset does nothing and shows the undisturbed case.
    for (const auto& upset :
         std::vector<std::function<void()>>{[] {}, [&] { host.Hitch(0.1); }, [&] { host.Hitch(0.2); },
                                            [&] { host.Hitch(2); }, minimise, showAd}) {
        upset();
        // Two frames are allowed for picking up again. From then on the two may differ by 0.02 s,
        // and after ten seconds by only 0.001 s.
        loop.RunFor(2 * DeterministicHost::FRAME_SECONDS);
        for (int frame = 0; frame < 600; ++frame) {
            ASSERT_NEAR(music.MixerTime().value(), track.time, 0.02) << host.Now();
            loop.RunFrame();
        }
        EXPECT_NEAR(music.MixerTime().value(), track.time, 0.001);
    }
}

TEST_F(FrameLoopTest, SoundFadesOutUnderAStallAndBackIn) {
    host.RecordSound();
    // A thousand equal samples at 100 a second make ten seconds of constant level, so any change
    // in the recording after the start comes from a fade.
    Play(std::make_shared<AudioClip>(std::vector(1000, StereoSample{0.5f, 0.5f}), 100));
    loop.RunFor(1);
    host.Hitch(1);
    loop.RunFor(2);

    const auto& sound = host.RecordedSound();
    // The stall begins at 1 s. Sound plays on at full level past 1.2 s, is silent by 1.3 s, and is
    // back at full level by 2.1 s.
    EXPECT_EQ(sound[ToTicks(1.2)].left, 0.5f);
    EXPECT_EQ(sound[ToTicks(1.3)].left, 0);
    EXPECT_EQ(sound[ToTicks(2.1)].left, 0.5f);
    // A larger jump between neighbouring samples would be heard as a click. At this limit, falling
    // from 0.5 to silence takes at least 100 samples. The first second is left out, as the music
    // starts in it.
    for (size_t i = MIX_RATE; i < sound.size(); ++i)
        ASSERT_NEAR(sound[i].left, sound[i - 1].left, 0.005f) << i;
}

TEST_F(FrameLoopTest, SoundFadesOutWhenMinimisedAfterAFrameLongerThanAStep) {
    host.RecordSound();
    AudioSource& music = Play(std::make_shared<AudioClip>(std::vector(1000, StereoSample{0.5f, 0.5f}), 100));
    loop.RunFor(1);
    // The second time too, though the sound was held once before.
    for (int time = 1; time <= 2; ++time) {
        Application::NotifyPause(true);
        // Makes the frame that meets the pause longer than the 0.02 s a step may last.
        host.Hitch(0.05);
        loop.RunFor(1);
        EXPECT_EQ(host.RecordedSound().back().left, 0) << time;
        Application::NotifyPause(false);
        loop.RunFor(1);
    }
    loop.RunFor(2);  // The game's clock comes back to the sound's gradually.

    const auto& sound = host.RecordedSound();
    EXPECT_EQ(sound.back().left, 0.5f);
    for (size_t i = MIX_RATE; i < sound.size(); ++i)
        ASSERT_NEAR(sound[i].left, sound[i - 1].left, 0.005f) << i;
    EXPECT_NEAR(music.MixerTime().value(), track.time, 0.001);
}

TEST_F(FrameLoopTest, TheGameHearsOfFocusPauseAndQuitOnceEach) {
    // Writes to the track's own list, so the order is checked too: the foreground call comes after
    // the component hears of the resume.
    Application::OnForeground().Add([&] { track.told.push_back("foreground"); });
    // The game starts focused and not paused, so the first call of each loop tells it nothing new,
    // and neither does a repeated one.
    for (const bool hasFocus : {true, false, false, true}) Application::NotifyFocus(hasFocus);
    for (const bool isPaused : {false, true, true, false}) Application::NotifyPause(isPaused);
    Application::Quit();
    // Quitting was already asked for, so Run ends by itself, and the Quit after it must not tell
    // the game a second time.
    loop.Run();
    loop.Quit();
    EXPECT_THAT(track.told, ElementsAre("blur", "focus", "pause", "resume", "foreground", "quit"));
}

TEST_F(FrameLoopTest, OnlyWebAddressesReachTheBrowser) {
    for (const char* url :
         {"file:///etc/passwd", "--help", "", "https://a.example/ b", "https://a.example/?b=c"})
        Application::OpenUrl(url);
    // An address with a space in it is refused whole, not cut short at the space.
    EXPECT_THAT(host.OpenedUrls(), ElementsAre("https://a.example/?b=c"));
}

TEST(AudioDeviceTest, ItsThreadOrTheWallClockMovesTheMixerAsFarAsAllowed) {
    // SDL's dummy driver plays to nobody but still asks for sound. No driver is called "none", so
    // that device fails to open, logs one line and leaves the mixer to the wall clock.
    for (const std::string driver : {"dummy", "none"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), true);
        const support::LogCapture log;
        AudioDevice device;
        EXPECT_EQ(device.Mixer()->IsHeard(), driver == "dummy");
        EXPECT_EQ(log.Lines().size(), driver == "dummy" ? 0 : 1);

        const auto voice = std::make_shared<Voice>(AudioClip::Silence(3), 0, 1, Voice::Controls{}, true);
        device.Mixer()->Add(voice);
        device.Mixer()->AllowUntil(0.1);
        while (device.Mixer()->Clock() < 0.1) {
            device.Clock();
            std::this_thread::yield();
        }
        // The clock stops exactly at the limit, however late the loop notices. The voice started
        // at second 1 of its clip, so it stands at 1.1.
        EXPECT_EQ(device.Mixer()->Clock(), 0.1);
        EXPECT_NEAR(voice->PositionAt(0.1).value(), 1.1, 1e-6);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDeviceTest, AfterADeviceStopsTheClockGoesOnFromWhereItWaited) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    AudioDevice device;
    // A limit far beyond the test's length, so that only the stopped device can hold the clock up.
    device.Mixer()->AllowUntil(1000);
    while (device.Mixer()->Clock() < 0.1) std::this_thread::yield();
    // The device stops asking for sound, as one that is unplugged does.
    for (SDL_AudioDeviceID id = 1; id < 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
    }

    const double stoppedAt = device.Clock();
    double clock = stoppedAt, wallTime = WallTime(), furthestAhead = 0;
    for (const double end = wallTime + 0.5; wallTime < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double lastClock = std::exchange(clock, device.Clock());
        const double lastWallTime = std::exchange(wallTime, WallTime());
        // Measures how far the clock outran the wall in one round. Making up the lost time in a
        // single jump would show here as a large lead.
        furthestAhead = std::max(furthestAhead, (clock - lastClock) - (wallTime - lastWallTime));
    }
    EXPECT_LT(furthestAhead, 0.05) << "the clock leapt";
    // Only half of the 0.5 s is asked for, which leaves time to notice that the device has
    // stopped.
    EXPECT_GT(clock - stoppedAt, 0.25) << "the mixer is not run on by the wall clock";
    unsetenv("SDL_AUDIODRIVER");
}

TEST(GameClockTest, FollowsADriftingJitteryAudioClockSmoothly) {
    constexpr double FRAME = 1.0 / 60;
    for (const double speed : {0.97, 0.999, 1.03}) {
        GameClock clock;
        Random random(1);
        // Three minutes of frames, long enough for a small error in speed to add up.
        for (int frame = 1; frame <= 180 * 60; ++frame) {
            const double audio = frame * FRAME * speed;
            const double seconds = clock.Advance(FRAME, audio + random.Range(-0.005f, 0.005f));
            // After five seconds the clock must be within 3 ms of the true audio time, although
            // each reading is up to 5 ms out. Copying the readings would fail.
            ASSERT_NEAR(clock.Now(), audio, frame < 300 ? 0.01 : 0.003) << speed;
            if (frame >= 300) {
                ASSERT_NEAR(seconds, FRAME * speed, 0.0006) << speed;
            }
        }
    }
}

TEST(GameClockTest, WaitsRatherThanRunBackwards) {
    GameClock clock;
    clock.Advance(0.2, 0.2);
    // The clock stands at 0.2 and the audio says 0, so the frame gets no time at all.
    EXPECT_EQ(clock.Advance(0.01, 0), 0);
}

TEST(FramePacerTest, HoldsItsRateAndEvensOutLateWakeUps) {
    // With no known refresh rate the wanted 60 is kept. A 120 Hz screen shows every second
    // refresh, and 144 Hz gives 72. On a 60 Hz screen the pace is 2% above the screen's, at 61.2.
    const struct {
        int refreshRate;
        double framesASecond;
    } cases[] = {{0, 60}, {120, 60}, {144, 72}, {60, 61.2}};
    for (const auto& [refreshRate, framesASecond] : cases) {
        FramePacer pacer;
        pacer.SetRates(60, refreshRate);
        Random random(1);
        double now = 100, handedOut = 0;
        pacer.BeginFrame(now);
        for (int frame = 0; frame < 1000; ++frame) {
            // Each wake-up is up to 2 ms late, yet the lengths handed out may stray by only 0.5
            // ms.
            now = pacer.DueTime() + random.Range(0.0f, 0.002f);
            const double length = pacer.BeginFrame(now);
            ASSERT_NEAR(length, 1 / framesASecond, 0.0005) << refreshRate;
            handedOut += length;
        }
        EXPECT_NEAR(1000 / (now - 100), framesASecond, 0.1);
        // Evening out must not lose time: the lengths handed out add up to the time that really
        // passed.
        EXPECT_NEAR(handedOut, now - 100, 0.01);
    }
}

}  // namespace
}  // namespace engine
