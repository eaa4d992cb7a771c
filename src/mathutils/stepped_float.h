#pragma once

#include "mathutils/range.h"

namespace mathutils {

/// A float that walks through a range from its minimum, and wraps round or bounces back at the ends.
struct SteppedFloat {
    static constexpr float defaultStepSize = 0.25f;

    float value = 0;
    Range range{0};
    float step = 0;
    bool rebound = false;

    SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax = false) {
        InitializeSteppedFloat(stepSize, minValue, maxValue, reboundOffMax);
    }

    /// A step longer than the range is wrapped into it.
    void InitializeSteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);

    /// Takes a step. After a wrap that does not land on an end the value goes one step back, which may leave
    /// it just short of the range until the next step.
    float GetNext();
};

}  // namespace mathutils
