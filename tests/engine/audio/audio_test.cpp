/*
 * Plays generated sounds through the audio system and compares what the mixer renders, sample by
 * sample, with what should be heard at that time. Game time advances by steps, and the mixer
 * advances separately when a test asks for samples, so a test can put it behind or ahead of the
 * game. The rendered samples pile up in one buffer whose index is the mixer's time. A rising tone
 * shows from its samples which place of a clip is playing, and a constant level shows where a
 * sound starts and ends. The last test mixes on a second thread instead.
 */
#include <vorbis/vorbisenc.h>

#include <numbers>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/audio/music_registry.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/time.h"
#include "engine/host/game_hold.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The samples that belong to one step of the world.
constexpr int STEP_TICKS = MIX_RATE / 60;

/// A tone whose pitch keeps rising, so that no stretch of it looks like another.
float Sweep(double seconds) {
    // The phase is 100t + 5t², so the pitch at t seconds is 100 + 10t Hz: 100 at the start and 150
    // after 5 s.
    return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * (100 + 5 * seconds) * seconds));
}

// With a frequency other than the mixer's, the clip has to be resampled as it plays.
std::shared_ptr<AudioClip> SweepClip(double seconds, int frequency = MIX_RATE) {
    std::vector<StereoSample> samples(std::lround(seconds * frequency));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].left = samples[i].right = Sweep(double(i) / frequency);
    return std::make_shared<AudioClip>(std::move(samples), frequency);
}

// A flat level makes edges exact: the first and the last sample are as loud as the rest.
std::shared_ptr<AudioClip> LevelClip(float level, double seconds = 1) {
    return std::make_shared<AudioClip>(std::vector(ToTicks(seconds), StereoSample{level, level}), MIX_RATE);
}

// Encodes the sweep as a mono Ogg Vorbis file in memory. Encoded samples become packets, packets
// become pages, and the pages are appended to the result.
std::string SweepOgg(int seconds) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, MIX_RATE, 0.6f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string bytes;
    const auto flush = [&] {
        // Flushing forces out even a page that is not full, and repeats until no packet is left
        // waiting.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Vorbis wants its audio to begin on a fresh page, so the headers are flushed before any sound
    // goes in.
    flush();
    // One round more than there are seconds: the last one writes 0 samples, which tells the
    // encoder that the stream ends and makes it release what it still holds.
    for (int second = 0; second <= seconds; ++second) {
        float* samples = vorbis_analysis_buffer(&encoder, MIX_RATE)[0];
        for (int i = 0; i < MIX_RATE; ++i) samples[i] = Sweep(second + ToSeconds(i));
        vorbis_analysis_wrote(&encoder, second < seconds ? MIX_RATE : 0);
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        flush();
    }
    // The block and the encoder refer to the info, so that is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

/// The file with one of its pages left out: every page that is left is whole, with the right checksum.
std::string WithoutPage(const std::string& bytes, size_t leftOut) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once, so the loop below can take out page after page without being
    // fed again.
    bytes.copy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    std::string kept;
    // Counts down to the page to drop, starting from 0: with 3 the fourth page goes. After 0 the
    // unsigned count wraps to a huge number, so no later page is dropped.
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1; --leftOut) {
        if (leftOut == 0) continue;
        kept.append(page.header, page.header + page.header_len);
        kept.append(page.body, page.body + page.body_len);
    }
    ogg_sync_clear(&sync);
    return kept;
}

// Sets up a mixer that the test itself drives, in place of a sound device. Destroying a source's
// owner removes it, which tests do before they start another round.
class AudioTest : public support::WorldTest {
protected:
    AudioTest() {
        mixer->SetHeard(true);
        // Far beyond what the tests here mix, so this limit plays no part until a test sets its
        // own.
        mixer->AllowUntil(3600);
        AudioSystem::Get().SetMixer(mixer);
    }

    AudioSource& Play(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }

    /// Runs steps, and then mixes up to the game's time.
    void Listen(int steps) {
        Step(steps);
        MixUntil(Time::UnscaledNow());
    }

    /// In blocks that do not line up with the steps.
    void MixUntil(double time) {
        // The buffer's length is the mixer's clock: a time already mixed adds nothing, and no
        // stretch is rendered twice.
        while (std::ssize(heard) < ToTicks(time)) {
            const auto count = std::min<int64_t>(ToTicks(time) - std::ssize(heard), 256);
            // Grown before the span is taken, since growing may move the buffer.
            heard.resize(heard.size() + count);
            mixer->Render(std::span(heard).last(count));
        }
    }

    /// The last step's sound is the sweep, up to `position`.
    void ExpectSweepUpTo(double position, double pitch) {
        // Goes back from the newest sample. At a pitch of 2 each sample back lies two samples'
        // time earlier in the clip. Checking a single step leaves out any fade from an earlier
        // change.
        for (int back = 1; back <= STEP_TICKS; ++back)
            ASSERT_NEAR(heard.end()[-back].left, Sweep(position - ToSeconds(back) * pitch), 0.001f) << back;
    }

    // A click is a jump between neighbours, far larger than the tone's own slope.
    float LargestJump() const {
        float largest = 0;
        for (size_t i = 1; i < heard.size(); ++i)
            largest = std::max(largest, std::abs(heard[i].left - heard[i - 1].left));
        return largest;
    }

    std::shared_ptr<SoundMixer> mixer = std::make_shared<SoundMixer>();
    std::vector<StereoSample> heard;
};

TEST_F(AudioTest, ASoundStartsOnTheSampleOfItsStepAndEndsByItself) {
    Listen(3);
    AudioSource& source = Play(LevelClip(0.5f, 0.1));
    // Five steps are 0.083 s of the 0.1 s, so the sound is still on; with two more it is past its
    // end.
    Listen(5);
    EXPECT_TRUE(source.IsPlaying());
    Listen(2);

    const int start = 3 * STEP_TICKS, end = start + MIX_RATE / 10;
    EXPECT_EQ(heard[start - 1].left, 0);
    EXPECT_EQ(heard[start].left, 0.5f);
    EXPECT_EQ(heard[end - 1].left, 0.5f);
    EXPECT_EQ(heard[end].left, 0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, ADelayedPlayBeginsWithItsAttackOnItsSampleInALaterStepAndWaitsOutAPause) {
    constexpr double DELAY = 0.03;  // Ends inside the second step from now.
    for (const int pausedSteps : {0, 4}) {
        SCOPED_TRACE(pausedSteps);
        const int64_t asked = ToTicks(Time::UnscaledNow());
        AudioSource& source = Play(LevelClip(0.5f));
        // The delayed start replaces the immediate one just made by the helper, which would
        // otherwise be heard at once.
        source.PlayDelayed(DELAY);
        // The delay is 1.8 steps, so after one step the source counts as playing but its time
        // still stands at 0.
        Listen(1);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0);
        if (pausedSteps > 0) {
            source.Pause();
            Listen(pausedSteps);
            source.Play();
        }
        Listen(2);

        // A pause during the delay moves the start back by its full length, to the sample.
        const int64_t start = asked + ToTicks(DELAY) + pausedSteps * STEP_TICKS;
        EXPECT_EQ(heard[start - 1].left, 0);
        EXPECT_EQ(heard[start].left, 0.5f);
        EXPECT_NEAR(source.Time(), ToSeconds(std::ssize(heard) - start), 1e-6);
        Destroy(&source.Owner());
        // Lets the removed sound die away, since the next round expects silence right before its
        // start.
        Listen(1);
    }
}

TEST_F(AudioTest, AfterAHitchMusicCatchesUpAndAnEffectKeepsItsAttack) {
    // Puts the mixer 0.2 s ahead of the game, so both sounds are asked for at a time already
    // mixed.
    MixUntil(0.2);
    // Panned to opposite sides, so that each channel holds one of the two sounds.
    Play(SweepClip(3)).panStereo = -1;
    Play(LevelClip(0.25f, 0.05)).panStereo = 1;
    Listen(30);

    // The long clip skips what it missed and is at 0.5 s when the game is. The short one starts
    // late instead, at 0.2 s, and plays its full 0.05 s.
    ExpectSweepUpTo(0.5, 1);
    EXPECT_EQ(heard[ToTicks(0.2)].right, 0.25f);
    EXPECT_EQ(heard[ToTicks(0.25) - 1].right, 0.25f);
}

TEST_F(AudioTest, PausesSeeksPitchAndHoldsKeepTheirPlaceWithoutClicks) {
    AudioSource& source = Play(SweepClip(10, 48000));
    std::optional<GameHold> hold;
    // Each case continues from the one before and lasts 15 steps, 0.25 s. Position therefore grows
    // by 0.25 times the pitch while playing: from 4.45 at pitch 2 to 4.95. Muting silences a
    // source but lets it run on, while Play on a running source starts it over. The listener stays
    // paused from its case on, and the source goes on because it ignores that.
    const struct {
        std::function<void()> change;
        double position;
        bool isHeard;
    } cases[] = {
        {[] {}, 0.25, true},
        {[&] { source.Pause(); }, 0.25, false},
        {[&] { source.Play(); }, 0.5, true},
        {[&] { source.SetTime(4.2), source.Play(); }, 4.45, true},
        {[&] { source.SetPitch(2); }, 4.95, true},
        {[&] { hold.emplace(); }, 4.95, false},
        {[&] { hold.reset(), source.SetPitch(1); }, 5.2, true},
        {[&] { AudioListener::SetPaused(true); }, 5.2, false},
        {[&] { source.ignoreListenerPause = true, AudioListener::SetPaused(true); }, 5.45, true},
        {[&] { source.mute = true; }, 5.7, false},
        {[&] { source.mute = false, source.Play(); }, 0.25, true},
        {[&] { source.Owner().SetActive(false); }, 0, false},
    };
    for (const auto& [change, position, isHeard] : cases) {
        SCOPED_TRACE(Time::UnscaledNow());
        change();
        Listen(15);
        EXPECT_NEAR(source.Time(), position, 1e-6);
        if (isHeard) {
            ExpectSweepUpTo(position, source.Pitch());
        } else {
            // One sample at the end is enough: the sound may still be fading where the change was
            // made.
            EXPECT_EQ(heard.back().left, 0);
        }
    }
    // The sweep itself moves by up to 0.022 a sample at twice its pitch.
    EXPECT_LT(LargestJump(), 0.03f);
}

TEST_F(AudioTest, PitchChangesThatComeFasterThanTheMixerKeepTheirPlace) {
    AudioSource& source = Play(SweepClip(3, 48000));
    Listen(6);
    // Steps of one long frame, before the device asks for their sound.
    for (const float pitch : {2.0f, 0.5f, 1.5f}) {
        // Each pitch is set after its step and so governs the next one. Nothing is mixed in
        // between, so the mixer meets all the changes at once.
        Step();
        source.SetPitch(pitch);
    }
    Listen(6);

    // Six steps and one more at pitch 1, one at 2, one at 0.5, then 0.1 s at 1.5: about 0.308 s.
    const double position = 0.1 + (1 + 2 + 0.5) * STEP + 1.5 * 0.1;
    EXPECT_NEAR(source.Time(), position, 1e-6);
    AudioSystem::Get().SetDeviceClock(mixer->Clock());
    EXPECT_NEAR(source.MixerTime().value(), position, 1e-4);
    ExpectSweepUpTo(position, 1.5);
    EXPECT_LT(LargestJump(), 0.03f);
}

TEST_F(AudioTest, ASongStreamsSeeksAndLoopsToTheSample) {
    const auto song = AudioClip::Decode(SweepOgg(6));
    ASSERT_TRUE(song->IsStreamed());
    EXPECT_EQ(song->Samples(), 6 * MIX_RATE);

    AudioSource& source = Play(song);
    source.SetLoop(true);
    source.SetTime(5.3);
    // 72 steps are 1.2 s, from 5.3 past the end at 6 and round to 0.5.
    Listen(72);

    // Vorbis is lossy, so the sweep itself fits only roughly. The song read straight through gives
    // the values that streaming, seeking and looping must reproduce almost exactly.
    std::vector<float> decoded(song->Samples());
    const auto reader = song->OpenReader();
    for (float& sample : decoded) sample = reader->Next().left;
    EXPECT_NEAR(decoded[ToTicks(5.8)], Sweep(5.8), 0.02f);
    // The index wraps at the song's length, so a gap or a doubled sample at the seam would shift
    // all that follows. The first samples are left out because they are still fading in.
    for (size_t i = FADE_TICKS + 1; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i].left, decoded[(ToTicks(5.3) + i) % decoded.size()], 1e-6) << i;
    AudioSystem::Get().SetDeviceClock(mixer->Clock());
    EXPECT_NEAR(source.MixerTime().value(), 0.5, 1e-6);
    EXPECT_EQ(source.TimeSamples(), MIX_RATE / 2);
}

TEST_F(AudioTest, ALoopTurnedOnOrOffNearTheEndOfARoundTakesEffectAtItsStep) {
    // Rounds of 0.095 s. A device keeps the mixer a little behind the game; after a hitch it is a little
    // ahead.
    const struct {
        bool wasLooping;
        int steps;
        double mixerAhead;
    } cases[] = {{true, 6, -0.01}, {false, 5, 0.015}};
    // In the first case the game, at 0.1 s, is in its second round while the mixer, at 0.09, is
    // not: turning the loop off must still let that round sound, to 0.19. In the second the game
    // is at 0.083 and the mixer at 0.098, past the clip's end: turning the loop on must bring the
    // sound back.
    for (const auto& [wasLooping, steps, mixerAhead] : cases) {
        SCOPED_TRACE(wasLooping);
        const double start = Time::UnscaledNow();
        AudioSource& source = Play(LevelClip(0.5f, 0.095));
        source.SetLoop(wasLooping);
        Step(steps);
        MixUntil(Time::UnscaledNow() + mixerAhead);
        source.SetLoop(!wasLooping);
        Listen(8);

        EXPECT_EQ(heard[ToTicks(start + 0.15)].left, 0.5f) << "the second round is heard";
        EXPECT_EQ(heard[ToTicks(start + 0.2)].left, wasLooping ? 0 : 0.5f) << "and a third only in a loop";
        EXPECT_EQ(source.IsPlaying(), !wasLooping);
        Destroy(&source.Owner());
        Listen(1);
    }
}

TEST_F(AudioTest, AShortClipKeepsItsSamplesTo16BitsAndClipsWhatIsTooLoud) {
    const std::vector<StereoSample> samples{{0.3f, -0.3f}, {-1, 1}, {1.2f, -1.5f}, {1e-6f, 0.5f}};
    const AudioClip clip(samples, MIX_RATE);
    const auto reader = clip.OpenReader();
    constexpr float STEP = 1.0f / 32768;
    // One step of 16 bits is 1/32768. The highest value is one step short of 1 while the lowest is
    // exactly -1, so louder samples stop there, and 1e-6 rounds to 0. The tolerance of half a step
    // asks for rounding to the nearest.
    const std::vector<StereoSample> expected{{0.3f, -0.3f}, {-1, 1 - STEP}, {1 - STEP, -1}, {0, 0.5f}};
    for (const StereoSample& sample : expected) {
        const StereoSample heard = reader->Next();
        EXPECT_NEAR(heard.left, sample.left, STEP / 2);
        EXPECT_NEAR(heard.right, sample.right, STEP / 2);
    }
    // Reading on past the end gives silence.
    EXPECT_EQ(reader->Next().left, 0);
}

TEST_F(AudioTest, AShortClipDecodesAsItLoadsToTheSamplesOfItsFile) {
    const std::string bytes = SweepOgg(2);
    const auto clip = AudioClip::Decode(bytes);
    ASSERT_FALSE(clip->IsStreamed());
    ASSERT_EQ(clip->Samples(), 2 * MIX_RATE);

    // A second decoder over the same bytes gives the expected samples. They may differ by one
    // step, as the clip keeps 16 bits.
    OggReader file(bytes);
    const auto reader = clip->OpenReader();
    constexpr float STEP = 1.0f / 32768;
    for (int64_t i = 0; i < clip->Samples(); ++i) {
        const StereoSample expected = file.Next(), heard = reader->Next();
        ASSERT_NEAR(heard.left, expected.left, STEP) << i;
        ASSERT_NEAR(heard.right, expected.right, STEP) << i;
    }
    EXPECT_EQ(reader->Next().left, 0);
}

TEST_F(AudioTest, DamagedFilesAreRefused) {
    const std::string good = SweepOgg(2);
    EXPECT_FALSE(AudioClip::Decode(good)->IsStreamed());

    std::string flipped = good;
    // One changed bit breaks the checksum of the page it lies in.
    flipped[good.size() - 200] ^= 1;
    // Every Ogg page starts with "OggS", so the last one found marks the last page: one case lacks
    // it, another has nothing else. The final case has only sound pages and can be told by the gap
    // between them.
    for (const std::string& bytes :
         {std::string(), std::string("not a sound"), good.substr(0, good.size() - 1),
          good.substr(0, good.rfind("OggS")), good.substr(good.rfind("OggS")), flipped, WithoutPage(good, 3)})
        EXPECT_THROW(AudioClip::Decode(bytes), DataError) << bytes.size();
}

TEST_F(AudioTest, ALoudMixIsLimitedAndTheLeastImportantSoundsGoUnheard) {
    const auto clip = SweepClip(1);
    std::vector<AudioSource*> sources;
    // One source more than can be heard, so exactly one has to give way.
    for (size_t i = 0; i <= AudioSystem::MOST_HEARD_SOURCES; ++i) sources.push_back(&Play(clip));
    // A higher number means less important, so the first source is the one left out.
    sources.front()->priority = 256;
    Listen(30);

    EXPECT_NEAR(std::ranges::max(heard, {}, &StereoSample::left).left, Limiter::CEILING, 1e-4);
    // A sum cut off at the ceiling would lie flat against it for much of the time. One that is
    // turned down keeps its shape and touches the top only at its peaks.
    EXPECT_LT(std::ranges::count_if(heard, [](StereoSample s) { return s.left > 0.97f; }),
              std::ssize(heard) / 10)
        << "turned down, not cut off";
    EXPECT_FALSE(sources.front()->MixerTime());
    EXPECT_TRUE(sources.back()->MixerTime());
    // An unheard source has no place in the mixer, but its own time runs on as if it were playing.
    EXPECT_NEAR(sources.front()->Time(), 0.5, 1e-6);
}

TEST_F(AudioTest, GroupsListenerAndDistanceScaleASound) {
    const auto master = std::dynamic_pointer_cast<AudioMixer>(assets->Add("Master", R"(
        type: AudioMixer
        groups: {Master: {exposed: MasterVolume}, Music: {parent: Master}}
        snapshots: {Quiet: {Music: -40, Master: -40}})"));
    // The second mixer feeds the first, so the sound passes through All, then Music, then Master.
    assets->Add("Music", "{type: AudioMixer, groups: {All: {}}, output: {mixer: $Master, group: Music}}");
    assets->Add("Clip", LevelClip(0.5f, 10));
    auto& source = *Spawn(R"(
        position: [4, 0, 0]
        AudioSource: {clip: $Clip, playOnAwake: true, outputAudioMixerGroup: {mixer: $Music, group: All}})")
                        .GetComponent<AudioSource>();
    Spawn("AudioListener: {}");

    const auto expectAfter = [&](int steps, float left, float right) {
        Listen(steps - 1);
        Step();
        // Mixes one step past the game's time, so that the last sample comes after the newest
        // step's changes have had their effect.
        MixUntil(Time::UnscaledNow() + STEP);
        EXPECT_NEAR(heard.back().left, left, 1e-4) << Time::UnscaledNow();
        EXPECT_NEAR(heard.back().right, right, 1e-4) << Time::UnscaledNow();
    };
    expectAfter(2, 0.5f, 0.5f);
    EXPECT_FALSE(master->SetFloat("Unknown", 0));
    EXPECT_TRUE(master->SetFloat("MasterVolume", -80));
    expectAfter(2, 0, 0);
    master->SetFloat("MasterVolume", 0);
    master->TransitionTo(master->FindSnapshot("Quiet"), 1);
    // Half way through the second, Music is at -20 dB, a tenth: 0.5 becomes 0.05. Master stays at
    // 0 dB because its exposed volume was set by hand, which the snapshot does not override.
    expectAfter(30, 0.05f, 0.05f);
    source.outputAudioMixerGroup = {};
    AudioListener::SetVolume(0.5f);
    expectAfter(2, 0.25f, 0.25f);
    source.ignoreListenerVolume = true;
    source.spatialBlend = 1;
    // Fully spatial, 4 units to the right of the listener: 0.5 / 4 = 0.125 on the right and
    // nothing on the left.
    expectAfter(2, 0, 0.125f);
}

TEST_F(AudioTest, FaultyAudioContentIsRefused) {
    // Added first, so that the case that refers to it fails for its missing group and not for a
    // missing mixer.
    assets->Add("Mixer", "{type: AudioMixer, groups: {Master: {}}}");
    for (const auto& [yaml, fault] : std::map<std::string, std::string>{
             {"{type: AudioMixer, groups: {A: {parent: B}}}", "no group B"},
             {"{type: AudioMixer, groups: {A: {parent: B}, B: {parent: A}}}", "circle"},
             {"{type: AudioMixer, snapshots: {Normal: {A: 0}}}", "no group A"},
             {"{type: AudioMixer, output: {mixer: $Mixer, group: Music}}", "no group Music"},
             {"{type: MusicAsset}", "no clip"}})
        EXPECT_THAT([&] { assets->Add("Faulty", yaml); }, ThrowsMessage<DataError>(HasSubstr(fault)));
}

TEST_F(AudioTest, TheMusicPlayerCuesPlaysByNameAndReportsItsSample) {
    const auto clip = SweepClip(1);
    // The player finds music by the name of its clip.
    clip->SetName("Beat");
    const auto music = std::make_shared<MusicAsset>(clip);
    auto& player = GameObject::Create("Player").AddComponent<MusicPlayer>();
    // Loaded without starting: the player waits at sample 100, and steps do not move it.
    player.LoadSong(music, 100, false);
    Step(6);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.SampleTime(), 100);

    player.LoadSong(nullptr);
    EXPECT_EQ(player.TotalSampleTime(), 0);
    player.Play("Beat");
    Step(30);
    // Nothing is mixed in this test, so the sample time follows the game's time: 30 steps are half
    // a second.
    EXPECT_EQ(music->LatestSampleTime(), MIX_RATE / 2);

    player.LoadSong(nullptr);
    // With the registry emptied, playing by name finds nothing and logs an error that names the
    // song.
    MusicRegistry::Get().UnloadAll();
    player.Play("Beat");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Beat")));
}

TEST_F(AudioTest, SourcesCanBeSteeredAndDestroyedWhileAnotherThreadMixes) {
    // The mixing thread never rests, so this limit holds it to the game's time; each step below
    // allows one step more.
    mixer->AllowUntil(0);
    // The lambda returns a weak reference. When it ends, the thread, declared after the song, is
    // stopped and joined first, and then the song is let go.
    const std::weak_ptr<AudioClip> watched = [&] {
        const auto song = AudioClip::Decode(SweepOgg(6));
        const std::jthread device([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                mixer->Discard(64);
                std::this_thread::yield();
            }
        });
        for (int round = 0; round < 20; ++round) {
            AudioSource& source = Play(song);
            for (int i = 1; i <= 4; ++i) {
                mixer->AllowUntil(Time::UnscaledNow() + STEP);
                source.volume = 1.0f / i;
                source.SetPitch(i * 0.5f);
                if (i == 3) source.SetTime(round * 0.25);
                Step();
                // The result does not matter: the call reads the mixer's state while the other
                // thread is changing it.
                source.MixerTime();
            }
            Destroy(&source.Owner());
        }
        return song;
    }();
    Step();
    mixer->AllowUntil(3600);
    // Longer than the whole song, so that any voice still in the mixer comes to its end. The step
    // after it lets the game's side release what has ended, and only then may the clip be gone.
    mixer->Discard(10 * MIX_RATE);
    Step();
    EXPECT_TRUE(watched.expired()) << "every voice has ended and been freed";
}

}  // namespace
}  // namespace engine
