#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::data {

/// The sum, held within the range of an int, so that a saved count never wraps round.
constexpr int SaturatingAdd(int count, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, Limits::min(), Limits::max()));
}

/// Counts one more, short of wrapping round, and gives the new count.
constexpr int Increment(int& count) {
    return count = SaturatingAdd(count, 1);
}

}  // namespace game::data
