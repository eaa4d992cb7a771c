#pragma once

namespace engine {
class AudioClip;
class AudioSource;
class MusicPlayer;
}  // namespace engine

namespace game::gameplay {

class GameplayController;

/// The front of the level's music source. Every command is ignored while the controller's `MuteAudio` is set.
class AudioUtility {
public:
    static void InitializeAudio(engine::AudioSource& uas, engine::MusicPlayer& smp,
                                GameplayController& gameplayController);

    static void SetPitch(float p);
    static void PauseAudio();
    /// Plays on from where it was paused.
    static void ResumeAudio();
    static void StopAudio();
    static void SetTimeAndPlay(double offsetTime);
    /// Plays from the start once `delay` seconds have passed, on that very sample.
    static void PlayDelayed(double delay);

    /// Warms the source up by playing it muted from the start.
    static void PrepareToPlay();

    // The engine streams songs and the mixer sets their volume, which leaves these nothing to do.
    static void LoadAudio(const engine::AudioClip&) {}
    static void UnloadNativeAudioIfLoaded() {}
    static void SetVolume(float) {}
};

}  // namespace game::gameplay
