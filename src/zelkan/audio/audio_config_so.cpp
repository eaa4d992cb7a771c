/*
 * Loads the shared source settings from content and copies them onto an AudioSource. Describe
 * binds the fields, OnLoaded corrects the distances, and ApplyTo writes the result to a source.
 * The codec at the end reads a priority by its name.
 */
#include "zelkan/audio/audio_config_so.h"

namespace zelkan::audio {

using namespace engine;

REGISTER_ASSET(AudioConfigSO);

void AudioConfigSO::Describe(Fields& fields) {
    fields("outputAudioMixerGroup", outputAudioMixerGroup);
    fields("priority", priority);
    fields("spatialBlend", spatialBlend);
    fields("reverbZoneMix", reverbZoneMix);
    fields("rolloffMode", rolloffMode);
    fields("spread", spread);
    fields("dopplerLevel", dopplerLevel);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("bypassEffects", bypassEffects);
    fields("bypassListenerEffects", bypassListenerEffects);
    fields("bypassReverbZones", bypassReverbZones);
    fields("ignoreListenerVolume", ignoreListenerVolume);
    fields("ignoreListenerPause", ignoreListenerPause);
}

void AudioConfigSO::OnLoaded() {
    constexpr float LEAST_ROLLOFF_SPAN = 0.01f;
    // Keeps the rolloff span above zero: a minimum of 600 with the default maximum of 500 makes
    // the maximum 600.01.
    if (minDistance >= maxDistance) maxDistance = minDistance + LEAST_ROLLOFF_SPAN;
}

// Writes the defaults too, so nothing of an earlier config stays in these fields. AudioManager
// relies on this to reset a pooled player.
void AudioConfigSO::ApplyTo(AudioSource& source) const {
    source.outputAudioMixerGroup = outputAudioMixerGroup;
    // The enumerators carry the numbers that the source gets, so Standard goes out as 128.
    source.priority = static_cast<int>(priority);
    source.spatialBlend = spatialBlend;
    source.reverbZoneMix = reverbZoneMix;
    source.rolloffMode = rolloffMode;
    source.spread = static_cast<float>(spread);
    source.dopplerLevel = dopplerLevel;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.bypassEffects = bypassEffects;
    source.bypassListenerEffects = bypassListenerEffects;
    source.bypassReverbZones = bypassReverbZones;
    source.ignoreListenerVolume = ignoreListenerVolume;
    source.ignoreListenerPause = ignoreListenerPause;
}

}  // namespace zelkan::audio

using PriorityLevel = zelkan::audio::AudioConfigSO::PriorityLevel;

void engine::Codec<PriorityLevel>::Load(PriorityLevel& field, const Value& value, LoadContext&) {
    using enum PriorityLevel;
    static const std::map<std::string, PriorityLevel> LEVELS{
        {"Highest", Highest}, {"High", High}, {"Standard", Standard}, {"Low", Low}, {"VeryLow", VeryLow}};
    const auto found = LEVELS.find(value.AsString());
    // Throws before the assignment, so an unknown name leaves the field as it was. The match is
    // exact, case included.
    if (found == LEVELS.end()) throw DataError(value.AsString() + " is no PriorityLevel");
    field = found->second;
}
