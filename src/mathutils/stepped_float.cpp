/*
 * Sets up and advances a float that steps through a range; GetNext relies on the range, step and
 * rebound flag that InitializeSteppedFloat stored.
 */
#include "mathutils/stepped_float.h"

#include "mathutils/scalar.h"

namespace mathutils {

void SteppedFloat::InitializeSteppedFloat(float stepSize, float minValue, float maxValue,
                                          bool reboundOffMax) {
    range = Range(minValue, maxValue);
    value = minValue;
    step = range.Distance() < Abs(stepSize) ? range.Indexed(stepSize) : stepSize;
    rebound = reboundOffMax;
}

float SteppedFloat::GetNext() {
    value += step;
    if (range.Contains(value)) return value;
    if (rebound) {
        value = range.Rebounded(value);
        // The direction turns with the bounce, so the following calls walk back towards the other
        // end.
        step = -step;
    } else {
        value = range.Indexed(value);
        if (range.DoesNotBorder(value)) value -= step;
    }
    return value;
}

}  // namespace mathutils
