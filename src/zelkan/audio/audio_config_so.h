#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"

namespace zelkan::audio {

/// The source settings that many sounds share: where they go, how much they matter and how they carry.
class AudioConfigSO : public engine::Asset {
public:
    enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

    engine::AudioMixerGroup outputAudioMixerGroup;
    PriorityLevel priority = PriorityLevel::Standard;
    float spatialBlend = 0;
    float reverbZoneMix = 1;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Logarithmic;
    int spread = 0;
    float dopplerLevel = 1;
    float minDistance = 1;
    float maxDistance = 500;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    void ApplyTo(engine::AudioSource& source) const;

    void Describe(engine::Fields& fields) override;

protected:
    void OnLoaded() override;
};

}  // namespace zelkan::audio

/// By name; the values lie beyond those whose names the engine works out by itself.
template <>
struct engine::Codec<zelkan::audio::AudioConfigSO::PriorityLevel> {
    static void Load(zelkan::audio::AudioConfigSO::PriorityLevel& field, const Value& value, LoadContext&);
};
