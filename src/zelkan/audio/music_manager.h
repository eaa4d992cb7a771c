#pragma once

#include <memory>
#include <vector>

#include "zelkan/audio/audio_manager.h"

namespace zelkan::audio {

/// Keeps one piece of background music, and fades between pieces in game time. A fade that is interrupted
/// goes on from the volumes that it had reached.
class MusicManager {
public:
    /// The audio manager must outlive it.
    explicit MusicManager(AudioManager& audioManager);
    MusicManager(const MusicManager&) = delete;
    ~MusicManager() { _currentFadeRoutine.Stop(); }

    /// Ignored for null, and for the music that is playing or fading in.
    void Play(std::shared_ptr<AudioSO> audioSO, float fadeDuration);
    /// Ignored when no music is playing or fading in.
    void Stop(float fadeDuration);

    /// The same without those checks.
    void PlayWithFadeIn(std::shared_ptr<AudioSO> audioSO, float duration);
    void StopWithFadeOut(float duration) { PlayWithFadeIn(nullptr, duration); }

    /// Ends any fade where it is.
    void Dispose();

private:
    /// Only there to host the fades.
    class CoroutineUpdater : public engine::Component {};

    struct FadingOut {
        int id;
        float orgVolume = 0;  ///< When the running fade began.
    };

    engine::Routine Fade(float duration);

    AudioManager& _audioManager;
    engine::Ref<CoroutineUpdater> _coroutineUpdater;
    std::shared_ptr<AudioSO> _currentAudioSO;
    int _currentAudioId = AudioManager::NO_PLAY;
    std::vector<FadingOut> _fadeOuts;
    engine::RoutineHandle _currentFadeRoutine;
};

}  // namespace zelkan::audio
