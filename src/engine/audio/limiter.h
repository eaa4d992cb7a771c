#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mix_time.h"

namespace engine {

/// Turns the mix down as far as it takes to keep it from clipping, and slowly up again. It adds no delay.
class Limiter {
public:
    static constexpr float CEILING = 0.98f;

    void Process(std::span<StereoSample> block) {
        for (StereoSample& sample : block) {
            const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
            _level = std::max({peak, _level * RELEASE, CEILING});
            sample.left *= CEILING / _level;
            sample.right *= CEILING / _level;
        }
    }

private:
    /// Slow against the lowest note, whose shape a quicker release would bend.
    static constexpr float RELEASE = 1 - 1 / (0.3f * MIX_RATE);

    float _level = CEILING;
};

}  // namespace engine
