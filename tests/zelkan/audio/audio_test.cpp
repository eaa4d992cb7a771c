/*
 * Runs sounds, mixer volumes, clip groups and music fades through a stepped world with a silent
 * half-second clip. Sound builds its audio assets from inline YAML, and the fixture's Play
 * advances the world first and the audio manager second, one step at a time, so a test can wait
 * for a time in seconds. Starting a sound returns a number, which the tests pass back to pause it,
 * stop it or ask its volume; a sound that has ended reads as volume 0.
 */
#include "support/world_test.h"
#include "zelkan/audio/audio_mixer_manager.h"
#include "zelkan/audio/music_manager.h"

namespace zelkan::audio {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Sounds : support::WorldTest {
    Sounds() {
        assets->Add("Audio/Clip", AudioClip::Silence(0.5));
        assets->Add("Audio/Mixer", "{type: AudioMixer, groups: {Music: {exposed: MusicVolume}}}");
    }

    std::shared_ptr<AudioSO> Sound(const std::string& name, const std::string& fields = "") {
        const auto yaml = "{type: AudioSO, audioClipGroup: {audioClips: [$Audio/Clip]}, " + fields + "}";
        return std::dynamic_pointer_cast<AudioSO>(assets->Add("Audio/" + name, yaml));
    }

    void Play(double seconds) {
        // Rounding to the nearest whole step keeps a division that lands just under an integer
        // from losing a step, so Play(STEP) runs exactly once.
        for (long step = std::lround(seconds / STEP); step > 0; --step) {
            Step();
            audio.Update();
        }
    }

    AudioManager audio{2};
    GameObject& stage = GameObject::Create("Stage");
};

TEST_F(Sounds, AnEndedSoundFreesItsPlayerWhichKeepsNothingOfIt) {
    const auto routed = Sound("Routed", R"(volume: 0.5, audioConfigSO: {
        type: AudioConfigSO, priority: Low, outputAudioMixerGroup: {mixer: $Audio/Mixer, group: Music}})");
    EXPECT_EQ(audio.Play(nullptr), AudioManager::NO_PLAY);
    EXPECT_EQ(audio.Play(routed, stage), 0);
    AudioSource& source = *stage.Find("Routed")->GetComponent<AudioSource>();
    // The source gets the asset's volume times this one, 0.5 * 0.5 = 0.25, while GetVolume still
    // returns the 0.5 set here.
    audio.SetVolume(0, 0.5f);
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_EQ(source.priority, 194);

    // The clip lasts 0.5 seconds, but its number is still valid at 0.55 and gone by 0.65, so a
    // player is freed shortly after its clip ends.
    Play(0.55);
    EXPECT_EQ(audio.GetVolume(0), 0.5f);
    Play(0.1);
    EXPECT_EQ(audio.GetVolume(0), 0);
    EXPECT_EQ(source.Owner().Path(), "[AudioManager]/[Inactive]");

    // The same AudioSource is used again under the new number 1, so the old number 0 can't reach
    // the new sound. Volume and mixer group must be reset, or Plain would inherit them from
    // Routed.
    EXPECT_EQ(audio.Play(Sound("Plain"), Vec3(1, 2, 3)), 1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Owner().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(source.volume, 1);
    EXPECT_FALSE(source.outputAudioMixerGroup);
}

TEST_F(Sounds, PausedAndLoopingSoundsLastUntilStoppedOrDestroyed) {
    const int paused = audio.Play(Sound("Once"));
    const int looping = audio.Play(Sound("Loop", "loop: true"), stage);
    audio.Pause(paused);
    Play(2);
    // Both still have volume 1 after four clip lengths.
    EXPECT_EQ(audio.GetVolume(paused) + audio.GetVolume(looping), 2);

    audio.Stop(paused);
    audio.Stop(paused);
    // The looping sound was played on the stage and ends with it.
    Destroy(&stage);
    Play(STEP);
    EXPECT_EQ(audio.GetVolume(paused) + audio.GetVolume(looping), 0);
}

TEST_F(Sounds, APlacedPlayerStartsByItselfAndOneWithoutClipsSaysSo) {
    const auto sound = Sound("Hum");
    const GameObject& placed =
        Spawn("{AudioPlayer: {audioSO: $Audio/Hum, playOnAwake: true}, AudioSource: {}}");
    Step();
    EXPECT_TRUE(placed.GetComponent<AudioSource>()->IsPlaying());

    sound->audioClipGroup.audioClips.clear();
    // The placed player took no number from this manager, so this is still number 0. It is handed
    // out although there is no clip to play.
    EXPECT_EQ(audio.Play(sound), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("AudioPlayer: Hum get null audio clip!"));
}

TEST_F(Sounds, ClipsFollowTheirSequence) {
    const auto a = AudioClip::Silence(0.1), b = AudioClip::Silence(0.1), c = AudioClip::Silence(0.1);
    AudioClipGroup varied, ordered;
    varied.audioClips = {a, b};
    // The two calls may run in either order, which doesn't matter to an inequality. Twenty rounds
    // give a group that could repeat a clip many chances to do so.
    for (int i = 0; i < 20; ++i) EXPECT_NE(varied.GetNextClip(), varied.GetNextClip());

    ordered.sequence = AudioClipGroup::SequenceMode::Sequential;
    ordered.audioClips = {a, b, c};
    for (const auto& clip : {a, b, c, a}) EXPECT_EQ(ordered.GetNextClip(), clip);
}

TEST_F(Sounds, VolumesAreStoredAsDecibels) {
    AudioMixerManager mixer(assets->Load<AudioMixer>("Audio/Mixer"));
    // Volumes are clamped to 0 through 1 and stored as 20 * log10(volume), so 0.5 gives -6.02.
    // Zero has no logarithm and is stored as -80, which reads back as 0.0001, within the
    // tolerance.
    for (const auto& [volume, decibels] :
         {std::pair{-1.f, -80.f}, {0.f, -80.f}, {0.5f, -6.02f}, {2.f, 0.f}}) {
        mixer.SetMixerParamAsVolume("MusicVolume", volume);
        EXPECT_NEAR(*mixer.GetAudioMixer()->GetFloat("MusicVolume"), decibels, 0.01);
        EXPECT_NEAR(mixer.GetMixerParamAsVolume("MusicVolume"), Clamp01(volume), 0.001);
    }
    EXPECT_EQ(mixer.GetMixerParamAsVolume("Bass"), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("AudioMixerManager: Mixer Bass not found"));
}

TEST_F(Sounds, AnInterruptedFadeGoesOnFromWhereItWas) {
    const auto a = Sound("A", "loop: true"), b = Sound("B", "loop: true");
    MusicManager music(audio);
    const auto expectVolumes = [&](float first, float second, float third) {
        EXPECT_THAT((std::array{audio.GetVolume(0), audio.GetVolume(1), audio.GetVolume(2)}),
                    testing::Pointwise(testing::FloatNear(0.03f), std::array{first, second, third}));
    };
    Step();
    music.Play(a, 1);
    expectVolumes(0, 0, 0);
    Play(0.5);
    // Asking again for the music that is already playing takes no new number, so b gets number 1.
    music.Play(a, 1);
    music.Play(b, 1);
    Play(0.5);
    // The first sound had reached 0.5 and is halfway down from there, at 0.25, while the second
    // has risen from 0 to 0.5. Stopping then halves both again in half of its one second.
    expectVolumes(0.25f, 0.5f, 0);
    music.Stop(1);
    Play(0.5);
    expectVolumes(0.125f, 0.25f, 0);
    // A fade of zero seconds takes effect at once, and b starts anew as number 2 instead of
    // reviving its faded number 1.
    music.Play(b, 0);
    expectVolumes(0, 0, 1);
}

}  // namespace
}  // namespace zelkan::audio
