/*
 * Caps the frame time, so that one slow frame cannot make a large jump: at a minimum rate of 30,
 * it is at most 1/30 second.
 */
#include "mathutils/frame_rate.h"

#include "engine/core/time.h"
#include "mathutils/scalar.h"

namespace mathutils {

float SmoothedDeltaTime() {
    return Min(engine::Time::SmoothDeltaTime(), frameRateMinimum.DeltaTime());
}

}  // namespace mathutils
