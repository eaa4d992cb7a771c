/*
 * At the end of each step, picks the sources that may sound, gives each of those a voice or
 * refreshes the gain of the one it has, and then brings every running source's position up to
 * date. Sources add and remove themselves as they are enabled and disabled. A hold or a listener
 * pause reaches them through UpdateWaiting, which must run before the running sources are
 * gathered. With no mixer, voices are skipped but positions still advance.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_mixer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

float Attenuation(const AudioSource& source, float distance) {
    distance = std::min(distance, source.maxDistance);
    // Also guards the divisions below: past this line maxDistance is greater than minDistance.
    // With the defaults 1 and 500, a distance of 4 gives 0.25 on the logarithmic curve, which
    // levels off at 0.002 from 500 on, while the linear one reaches 0 there.
    if (distance <= source.minDistance) return 1;
    if (source.rolloffMode == AudioRolloffMode::Logarithmic) return source.minDistance / distance;
    return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
}

/// Not a number counts as 0: one such sample would poison the limiter for good.
float Audible(float gain) {
    return std::isfinite(gain) ? std::max(gain, 0.0f) : 0;
}

}  // namespace

AudioSystem& AudioSystem::Get() {
    return World::Get<AudioSystem>();
}

void AudioSystem::SetHeld(bool isHeld) {
    _isHeld = isHeld;
    UpdateWaiting();
}

void AudioSystem::Step(Phase phase) {
    if (phase != Phase::End) return;
    UpdateWaiting();

    _running.clear();
    for (AudioSource* source : _sources) {
        if (source->_state == AudioSource::State::Playing && !source->_isWaiting) _running.push_back(source);
    }
    // Lower numbers come first, and the stable sort keeps the source that was enabled earlier
    // ahead among equals.
    if (_running.size() > MOST_HEARD_SOURCES) std::ranges::stable_sort(_running, {}, &AudioSource::priority);
    for (size_t i = 0; i < _running.size(); ++i) {
        if (_mixer) UpdateVoice(*_running[i], i < MOST_HEARD_SOURCES);
        // Has to follow UpdateVoice: settling drops the voice of a clip that has ended, and
        // UpdateVoice would then make a new one for a stopped source.
        _running[i]->Settle();
    }
    if (_mixer) _mixer->Sweep();
}

void AudioSystem::Add(AudioSource& source) {
    _sources.push_back(&source);
    // A source enabled during a hold must be waiting already when OnEnable goes on to call Play.
    UpdateWaiting();
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(_sources, &source);
}

void AudioSystem::UpdateWaiting() {
    for (AudioSource* source : _sources)
        source->SetWaiting(_isHeld || (_isListenerPaused && !source->ignoreListenerPause));
}

void AudioSystem::UpdateVoice(AudioSource& source, bool isHeard) {
    if (!isHeard) {
        // The source stays in the Playing state and its position runs on, so a later voice joins
        // in at the right place.
        source.ReleaseVoice();
    } else if (source._voice) {
        source._voice->SetGain(GainOf(source));
    } else {
        const Voice::Controls controls{.gain = GainOf(source), .loop = source._loop, .pitch = source._pitch};
        // Settled at 2 s with a delay of 0.5 s, the voice is due at tick 110250.
        source._voice = std::make_shared<Voice>(source._clip, ToTicks(source._settledAt + source._delay),
                                                source._position, controls, _mixer->IsHeard());
        _mixer->Add(source._voice);
    }
}

StereoSample AudioSystem::GainOf(const AudioSource& source) const {
    if (source.mute) return {};
    float gain = Clamp01(source.volume) * source.outputAudioMixerGroup.Gain();
    if (!source.ignoreListenerVolume) gain *= _listenerVolume;
    float pan = std::clamp(source.panStereo, -1.0f, 1.0f);

    if (source.spatialBlend > 0 && !_listeners.empty()) {
        const GameObject& listener = _listeners.back()->Owner();
        const Vec3 offset = source.Owner().Position() - listener.Position();
        const float distance = glm::length(offset);
        // Near 1 when the source is to the listener's right, near -1 to the left, and 0 at the
        // same spot, where the division would fail.
        const float side = distance > 0 ? glm::dot(offset, listener.Right()) / distance : 0;
        const float blend = Clamp01(source.spatialBlend);
        gain *= Lerp(1.0f, Attenuation(source, distance), blend);
        pan = Lerp(pan, side * std::cos(glm::radians(source.spread / 2)), blend);
    }
    // The centre leaves both sides at full gain, and panning only turns down the far side: a pan
    // of 0.5 gives left 0.5 and right 1.
    return {Audible(gain * std::min(1 - pan, 1.0f)), Audible(gain * std::min(1 + pan, 1.0f))};
}

}  // namespace engine
