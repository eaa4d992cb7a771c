#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/mix_time.h"
#include "engine/audio/voice.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

namespace {

/// From 0 to `max`, and 0 for what is not a number.
template <class Number>
Number Within(Number value, Number max) {
    return value > 0 ? std::min(value, max) : 0;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    Settle();
    // The mixer may be on either side of the end of a round, and a voice that it told would end the wrong
    // one. Another takes over from this step.
    ReleaseVoice();
    _loop = loop;
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    const float before = std::exchange(_pitch, Within(pitch, MAX_PITCH));
    if (!_voice || _pitch == before) return;
    // Until the mixer reaches the last change, the time since would go by at the wrong pitch: another voice
    // takes over from this step instead.
    if (!_voice->SetPitch(_pitch, ToTicks(_settledAt))) ReleaseVoice();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    Settle();
    if (_state == State::Playing && _seekStep != Time::StepCount()) Stop();
    _state = State::Playing;
}

void AudioSource::PlayDelayed(double seconds) {
    Stop();
    Play();
    if (_state == State::Playing) _delay = Within(seconds, std::numeric_limits<double>::max());
}

void AudioSource::Stop() {
    Settle();
    ReleaseVoice();
    _state = State::Stopped;
    _position = 0;
    _delay = 0;
}

void AudioSource::Pause() {
    Settle();
    ReleaseVoice();
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) Play();
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && (_loop || RawPosition() < _clip->Length());
}

double AudioSource::Time() const {
    if (_state != State::Playing) return _position;
    return IsPlaying() ? std::fmod(RawPosition(), _clip->Length()) : 0;
}

void AudioSource::SetTime(double seconds) {
    Settle();
    ReleaseVoice();
    _position = _clip ? Within(seconds, _clip->Length()) : 0;
    _delay = 0;
    _seekStep = Time::StepCount();
}

int64_t AudioSource::TimeSamples() const {
    return _clip ? std::llround(Time() * _clip->Frequency()) : 0;
}

std::optional<double> AudioSource::MixerTime() const {
    return _voice ? _voice->PositionAt(AudioSystem::Get().DeviceClock()) : std::nullopt;
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("loop", _loop);
    fields("pitch", _pitch);
    fields("playOnAwake", playOnAwake);
    fields("outputAudioMixerGroup", outputAudioMixerGroup);
    fields("volume", volume);
    fields("mute", mute);
    fields("panStereo", panStereo);
    fields("priority", priority);
    fields("ignoreListenerVolume", ignoreListenerVolume);
    fields("ignoreListenerPause", ignoreListenerPause);
    fields("spatialBlend", spatialBlend);
    fields("rolloffMode", rolloffMode);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("spread", spread);
    fields("reverbZoneMix", reverbZoneMix);
    fields("dopplerLevel", dopplerLevel);
    fields("bypassEffects", bypassEffects);
    fields("bypassListenerEffects", bypassListenerEffects);
    fields("bypassReverbZones", bypassReverbZones);
}

void AudioSource::OnEnable() {
    SetPitch(_pitch);  // Content writes the field unchecked.
    AudioSystem::Get().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().Remove(*this);
}

void AudioSource::Settle() {
    const bool hasEnded = _state == State::Playing && !IsPlaying();
    _position = Time();
    const double now = Time::UnscaledNow();
    if (_state == State::Playing && !_isWaiting) _delay = std::max(0.0, _delay - (now - _settledAt));
    _settledAt = now;
    if (hasEnded) {
        _state = State::Stopped;
        _voice = nullptr;  // Not stopped: one that began late has a little left to play.
    }
}

void AudioSource::SetWaiting(bool isWaiting) {
    if (isWaiting == _isWaiting) return;
    Settle();
    ReleaseVoice();
    _isWaiting = isWaiting;
}

void AudioSource::ReleaseVoice() {
    if (const auto voice = std::exchange(_voice, nullptr)) voice->Stop(ToTicks(Time::UnscaledNow()));
}

double AudioSource::RawPosition() const {
    if (_isWaiting) return _position;
    return _position + std::max(0.0, Time::UnscaledNow() - _settledAt - _delay) * _pitch;
}

}  // namespace engine
