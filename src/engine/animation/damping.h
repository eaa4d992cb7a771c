#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// How far a follower is from its goal after `seconds`, in which the goal went steadily through `goalMove`.
/// For each axis, `delay` is the time by which it ends up behind a goal that keeps its speed; 0 is rigid.
///
/// This solves the motion exactly, so the outcome does not depend on how time is cut into steps.
inline Vec3 DampLag(Vec3 lag, Vec3 goalMove, Vec3 delay, float seconds) {
    for (int axis = 0; axis < 3; ++axis) {
        if (delay[axis] <= 0) {
            lag[axis] = 0;
            continue;
        }
        const float decay = seconds / delay[axis];
        const float closed = -std::expm1(-decay);
        lag[axis] -= lag[axis] * closed + goalMove[axis] * (decay > 0 ? closed / decay : 1);
    }
    return lag;
}

}  // namespace engine
