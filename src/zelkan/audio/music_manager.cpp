/*
 * Cross-fades background music by AudioManager play ids. PlayWithFadeIn moves the current piece to
 * the fading list, starts the new one and runs Fade, which sets the volumes frame by frame and at
 * the end stops the old pieces. Stopping is the same fade with no new piece.
 */
#include "zelkan/audio/music_manager.h"

#include "engine/core/time.h"

namespace zelkan::audio {

using namespace engine;

MusicManager::MusicManager(AudioManager& audioManager)
    : _audioManager(audioManager),
      _coroutineUpdater(
          GameObject::Create("[MusicManager CoroutineUpdater]").AddComponent<CoroutineUpdater>()) {
    DontDestroyOnLoad(_coroutineUpdater->Owner());
}

void MusicManager::Play(std::shared_ptr<AudioSO> audioSO, float fadeDuration) {
    if (audioSO && audioSO != _currentAudioSO) PlayWithFadeIn(std::move(audioSO), fadeDuration);
}

void MusicManager::Stop(float fadeDuration) {
    if (_currentAudioSO) StopWithFadeOut(fadeDuration);
}

void MusicManager::PlayWithFadeIn(std::shared_ptr<AudioSO> audioSO, float duration) {
    // Two fades at once would both set the volumes.
    _currentFadeRoutine.Stop();
    _fadeOuts.push_back({_currentAudioId});
    // Measured anew for each piece: one cut off at t = 0.4 while fading in goes down from 0.4, not
    // from 1.
    for (FadingOut& fadeOut : _fadeOuts) fadeOut.orgVolume = _audioManager.GetVolume(fadeOut.id);

    _currentAudioSO = std::move(audioSO);
    _currentAudioId = _audioManager.Play(_currentAudioSO);
    _currentFadeRoutine = _coroutineUpdater->StartRoutine(Fade(duration));
}

void MusicManager::Dispose() {
    _currentFadeRoutine.Stop();
    if (_coroutineUpdater) Destroy(&_coroutineUpdater->Owner());
}

Routine MusicManager::Fade(float duration) {
    // A duration of 0 skips the loop, so the switch is immediate and nothing is divided by 0.
    for (float timer = 0; timer < duration;) {
        const float t = timer / duration;
        _audioManager.SetVolume(_currentAudioId, t);
        for (const auto [id, orgVolume] : _fadeOuts) _audioManager.SetVolume(id, (1 - t) * orgVolume);
        timer += Time::DeltaTime();
        co_await NextFrame();
    }
    _audioManager.SetVolume(_currentAudioId, 1);
    for (const FadingOut& fadeOut : _fadeOuts) _audioManager.Stop(fadeOut.id);
    _fadeOuts.clear();
}

}  // namespace zelkan::audio
