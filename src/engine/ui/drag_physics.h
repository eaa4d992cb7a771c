#pragma once

#include <cmath>

#include "engine/core/math.h"

/// The feel that everything draggable shares.
namespace engine {

/// How far something follows a pointer that has pulled it `excess` past its end: ever less, and never as far
/// as `limit`.
inline float RubberBand(float excess, float limit) {
    constexpr float GIVE = 0.55f;
    return limit > 0 ? excess * GIVE * limit / (std::abs(excess) * GIVE + limit) : 0;
}

/// How much of a gap closes in `seconds`, when it closes in proportion to what is left.
inline float ClosedFraction(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// The speed of a drag, evened out over its last few steps.
template <class T>
T TrackVelocity(T velocity, T moved, float seconds) {
    constexpr float RATE = 20;
    return seconds > 0 ? Lerp(velocity, moved / seconds, ClosedFraction(RATE, seconds)) : velocity;
}

}  // namespace engine
