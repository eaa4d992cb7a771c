#pragma once

#include <cmath>
#include <cstdint>

/// The mixer counts time in ticks, one for each sample that it puts out. Tick 0 is unscaled game time 0.
namespace engine {

inline constexpr int MIX_RATE = 44100;

/// How long a sound takes to come in or go out where a jump would click: 5 ms.
inline constexpr int FADE_TICKS = MIX_RATE / 200;

inline int64_t ToTicks(double seconds) {
    return std::llround(seconds * MIX_RATE);
}

inline double ToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / MIX_RATE;
}

}  // namespace engine
