/*
 * Drives the AudioSource of its object and tracks a status of its own. Control runs a source
 * operation and sets the status with it, and Update turns Playing into Stopped once the source has
 * fallen silent. AudioManager reads that status to take the player back.
 */
#include "zelkan/audio/audio_player.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace zelkan::audio {

using namespace engine;

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::Describe(Fields& fields) {
    fields("audioSO", audioSO);
    fields("playOnAwake", playOnAwake);
}

void AudioPlayer::Awake() {
    _audioSource = Owner().GetComponent<AudioSource>();
    if (!_audioSource) throw std::logic_error("missing reference: AudioSource");
}

void AudioPlayer::Start() {
    if (playOnAwake) Play();  // Not in Awake, where the source is not yet enabled and cannot play.
}

void AudioPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume(_volume);
}

void AudioPlayer::ApplyVolume(float value) {
    if (audioSO) _audioSource->volume = audioSO->volume * value;
}

void AudioPlayer::Play() {
    if (_status == Status::Destroyed || !audioSO) return;
    // Stopping first leaves the status Stopped if no clip is found.
    Stop();
    std::shared_ptr<AudioClip> clip = audioSO->GetNextClip();
    if (!clip) return Log::Error("AudioPlayer: {} get null audio clip!", audioSO->Name());

    audioSO->ApplyConfigToSource(*_audioSource);
    // ApplyConfigToSource has just written the sound's own volume, so the player's must be applied
    // again: 0.8 at volume 0.5 gives 0.4.
    ApplyVolume(_volume);
    _audioSource->SetClip(std::move(clip));
    Control(&AudioSource::Play, Status::Playing);
}

void AudioPlayer::Control(void (AudioSource::*operation)(), Status status) {
    if (_status == Status::Destroyed) return;
    std::invoke(operation, *_audioSource);
    _status = status;
}

void AudioPlayer::Update() {
    if (_status != Status::Playing || _audioSource->IsPlaying()) {
        _stopCheckFrameCounter = 0;
    } else if (++_stopCheckFrameCounter > STOP_CHECK_FRAME_COUNT) {
        // With the limit of 5, the sixth silent step in a row ends the sound; a pause starts the
        // count anew.
        _status = Status::Stopped;
    }
}

}  // namespace zelkan::audio
