#pragma once

#include <string_view>

namespace tools::chart {

/// The most that a level may ask of its player.
struct Difficulty {
    std::string_view name;
    double leastFlight;   ///< Seconds from a take-off to the next landing.
    double greatestPace;  ///< Units a second, sideways.
};

constexpr Difficulty DIFFICULTIES[] = {
    {"tutorial", 0.6, 3},
    {"normal", 0.3, 5},
    {"hard", 0.19, 7.5},
    {"expert", 0.16, 10.5},
};

}  // namespace tools::chart
