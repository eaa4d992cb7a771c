#pragma once

#include <chrono>
#include <thread>

namespace engine {

/// Seconds on the machine's steady clock, from no moment in particular.
inline double WallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void SleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
