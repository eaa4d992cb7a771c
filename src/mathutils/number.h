#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <type_traits>
#include <utility>

/// The general math library. Throughout it:
/// - a pointer after the inputs receives an extra result, and a pointer in place of the value is changed in
///   place;
/// - a float becomes an integer by truncation unless the name says otherwise;
/// - an integer result that does not fit, or is not a number, throws std::overflow_error.
namespace mathutils {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float HalfPi = Pi / 2;

template <class T>
concept Number = std::same_as<T, int> || std::floating_point<T>;

/// Where a function writes a yes or no about its result.
template <class T>
concept OutFlag = std::same_as<T, bool*>;

/// Anything with two ends: a vector or pair (x to y), or a range (Min() to Max()).
template <class T>
concept Interval = requires(const T& pair) {
    pair.x, pair.y;
}
|| requires(const T& range) {
    range.Min(), range.Max();
};

namespace detail {

template <Interval T>
constexpr auto Ends(const T& interval) {
    if constexpr (requires { interval.x; }) {
        return std::pair(interval.x, interval.y);
    } else {
        return std::pair(interval.Min(), interval.Max());
    }
}

/// Integers are worked on in 64 bits, where nothing overflows, and checked on the way back by Narrow.
constexpr int64_t Widen(int value) {
    return value;
}
constexpr auto Widen(std::floating_point auto value) {
    return value;
}

constexpr int Narrow(int64_t value) {
    if (!std::in_range<int>(value)) throw std::overflow_error("The result does not fit an integer");
    return static_cast<int>(value);
}
constexpr auto Narrow(std::floating_point auto value) {
    return value;
}

constexpr auto Magnitude(auto value) {
    return value <= 0 ? 0 - value : value;
}

constexpr int Truncate(double value) {
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<int>::min());
    if (!(value > -LIMIT - 1 && value < LIMIT))
        throw std::overflow_error("The result does not fit an integer");
    return static_cast<int>(value);
}

constexpr int LastIndex(int arrayLength) {
    return Narrow(Widen(arrayLength) - 1);
}

/// Writes an extra result, if the caller asked for it.
template <class T>
constexpr void Put(T* out, std::type_identity_t<T> value) {
    if (out) *out = value;
}

}  // namespace detail

}  // namespace mathutils
