/*
 * Sets and reads mixer parameters either as volumes or in decibels, with AudioUtil converting
 * between the two.
 */
#include "zelkan/audio/audio_mixer_manager.h"

#include "engine/core/log.h"
#include "zelkan/audio/audio_util.h"

namespace zelkan::audio {

using namespace engine;

namespace {

void ReportMissing(const AudioMixer& mixer, std::string_view paramName) {
    Log::Error("AudioMixerManager: {} {} not found", mixer.Name(), paramName);
}

}  // namespace

AudioMixerManager::AudioMixerManager(std::shared_ptr<AudioMixer> audioMixer)
    : _audioMixer(std::move(audioMixer)) {
    // Checked once here, since the other methods dereference the mixer without a test.
    if (!_audioMixer) throw std::invalid_argument("audioMixer is null");
}

void AudioMixerManager::SetMixerParamAsVolume(std::string_view name, float value) {
    // A volume of 0.1 is sent as 20 * log10(0.1) = -20 decibels; 0 has no logarithm and is sent as
    // SILENT_DECIBELS.
    SetMixerParam(*_audioMixer, name, AudioUtil::NormalizedToDB(value));
}

float AudioMixerManager::GetMixerParamAsVolume(std::string_view name) const {
    return AudioUtil::DBToNormalized(GetMixerParam(*_audioMixer, name));
}

void AudioMixerManager::SetMixerParam(AudioMixer& mixer, std::string_view paramName, float value) {
    if (!mixer.SetFloat(paramName, value)) ReportMissing(mixer, paramName);
}

float AudioMixerManager::GetMixerParam(const AudioMixer& mixer, std::string_view paramName) {
    const std::optional<float> value = mixer.GetFloat(paramName);
    if (!value) ReportMissing(mixer, paramName);
    // The fallback of 0 decibels makes GetMixerParamAsVolume return 1, full volume, for a missing
    // parameter.
    return value.value_or(0);
}

void AudioMixerManager::TransitionTo(std::string_view snapshotName, float duration) {
    _audioMixer->TransitionTo(_audioMixer->FindSnapshot(snapshotName), duration);
}

}  // namespace zelkan::audio
