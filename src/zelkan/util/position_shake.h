#pragma once

#include <vector>

#include "engine/core/math.h"
#include "zelkan/util/math_util.h"

namespace zelkan::util {

/// Adds up shakes, each a walk through smooth noise, into one offset.
class PositionShake {
public:
    struct Shake {
        float frequency;  ///< Noise samples a second.
        float strength;   ///< World units.
        float duration;
        float timer = 0;
    };

    PositionShake() { _shakes.reserve(CAPACITY); }

    void Apply(float frequency, float strength, float duration) {
        _shakes.push_back({frequency, strength, duration});
    }

    /// The offset for this step. A shake still counts in the step in which it runs out.
    engine::Vec2 Update(float dt);

    /// Each component is from -1 to 1.
    static engine::Vec2 GetOffset(float samplePos);
    static constexpr auto& Remap = MathUtil::Remap;

private:
    static constexpr size_t CAPACITY = 10;

    std::vector<Shake> _shakes;
};

}  // namespace zelkan::util
