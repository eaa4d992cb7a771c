#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace zelkan::audio {

/// The exposed parameters of a mixer as volumes from 0 to 1. One that the mixer lacks is an error in the log,
/// and reads as 0 decibels.
class AudioMixerManager {
public:
    /// Raises `invalid_argument` for null.
    explicit AudioMixerManager(std::shared_ptr<engine::AudioMixer> audioMixer);

    const std::shared_ptr<engine::AudioMixer>& GetAudioMixer() const { return _audioMixer; }

    void SetMixerParamAsVolume(std::string_view name, float value);
    float GetMixerParamAsVolume(std::string_view name) const;

    /// In decibels.
    static void SetMixerParam(engine::AudioMixer& mixer, std::string_view paramName, float value);
    static float GetMixerParam(const engine::AudioMixer& mixer, std::string_view paramName);

    /// Raises `invalid_argument` for a snapshot that the mixer lacks.
    void TransitionTo(std::string_view snapshotName, float duration);

private:
    std::shared_ptr<engine::AudioMixer> _audioMixer;
};

}  // namespace zelkan::audio
