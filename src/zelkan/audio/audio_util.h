#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace zelkan::audio {

/// Between a volume from 0 to 1 and decibels from -80 to 0.
struct AudioUtil {
    static float NormalizedToDB(float volume) {
        constexpr float SILENT = engine::AudioMixer::SILENT_DECIBELS;
        return volume > 0 ? std::clamp(20 * std::log10(volume), SILENT, 0.0f) : SILENT;
    }

    static float DBToNormalized(float decibels) { return engine::Clamp01(std::pow(10.0f, decibels / 20)); }
};

}  // namespace zelkan::audio
