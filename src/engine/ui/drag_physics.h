#pragma once

#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/time.h"

/// The feel that everything draggable shares.
namespace engine {

namespace detail {
constexpr float RUBBER_BAND_GIVE = 0.55f;
}

/// How far something follows a pointer that has pulled it `excess` past its end: ever less, and never as far
/// as `limit`.
inline float RubberBand(float excess, float limit) {
    using detail::RUBBER_BAND_GIVE;
    return limit > 0 ? excess * RUBBER_BAND_GIVE * limit / (std::abs(excess) * RUBBER_BAND_GIVE + limit) : 0;
}

/// The pull past its end that `RubberBand` shows as `shown`, so that a drag can take hold of something that
/// is still springing back without a jump. What lies beyond the band's reach, as content that shrank may, is
/// taken as it is.
inline float RubberBandPull(float shown, float limit) {
    const float reach = std::abs(shown);
    return reach < limit ? shown * limit / (detail::RUBBER_BAND_GIVE * (limit - reach)) : shown;
}

/// How much of a gap closes in `seconds`, when it closes in proportion to what is left.
inline float ClosedFraction(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// The speed of a drag that is at `position` in this step, evened out over its last few frames. All that the
/// host reports of a frame comes in its first step, so the speed is taken there, over the whole frame, from
/// `lastPosition`, which then moves on to `position`. In the other steps of a frame the speed stands.
template <class T>
T TrackVelocity(T velocity, T& lastPosition, T position) {
    constexpr float RATE = 20;
    if (!Time::IsFrameStart()) return velocity;
    const float seconds = Time::UnscaledFrameTime();
    const T moved = position - std::exchange(lastPosition, position);
    return seconds > 0 ? Lerp(velocity, moved / seconds, ClosedFraction(RATE, seconds)) : velocity;
}

}  // namespace engine
