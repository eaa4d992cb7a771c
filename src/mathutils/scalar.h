/*
 * Pure functions over single numbers, with no state between them. Variants lean on one function
 * that holds the rule: IsOdd negates IsEven, the magnitude comparisons come down to IsSmaller, and
 * the powers to detail::Raise. Integers are widened where a step in between could leave the range
 * of int.
 */
#pragma once

#include <cmath>
#include <utility>

#include "mathutils/number.h"

/// Signs, parity, magnitudes, powers and averages of single numbers.
namespace mathutils {

constexpr bool IsEven(int value) {
    // The remainder takes the sign of the value, so -3 gives -1; comparing with 0 covers both
    // signs.
    return value % 2 == 0;
}
/// A float is even only when it is a whole multiple of 2, so 2.5 is odd.
bool IsEven(std::floating_point auto value) {
    return std::fmod(value, 2) == 0;
}
// NaN and the infinities have no remainder, so they are not even and count as odd.
constexpr bool IsOdd(Number auto value) {
    return !IsEven(value);
}

constexpr bool IsPositive(Number auto value) {
    return value > 0;
}
constexpr bool IsNegative(Number auto value) {
    return value < 0;
}
// For NaN this is not the negation of IsPositive, because NaN fails all four sign tests.
constexpr bool IsNotPositive(Number auto value) {
    return value <= 0;
}
constexpr bool IsNotNegative(Number auto value) {
    return value >= 0;
}

constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int MinInt(int a, int b) {
    return a < b ? a : b;
}
constexpr int MaxInt(int a, int b) {
    return a > b ? a : b;
}

constexpr float Abs(float value) {
    return detail::Magnitude(value);
}
constexpr int AbsInt(int value) {
    return detail::Narrow(detail::Magnitude(detail::Widen(value)));
}
constexpr int AbsAsInt(float value) {
    return detail::Truncate(Abs(value));
}

inline bool IsFractional(float value) {
    return std::fmod(value, 1.0f) != 0;
}
inline bool IsntFractional(float value) {
    return !IsFractional(value);
}
constexpr bool IsFractionOf1(float value) {
    return Abs(value) < 1;
}
constexpr bool IsntFractionOf1(float value) {
    return Abs(value) >= 1;
}

// "Smaller" and "larger" compare magnitudes. The winner keeps its sign, and a tie goes to `b`.

constexpr bool IsSmaller(Number auto query, Number auto than) {
    // Widening comes first because the magnitude of the lowest int, 2147483648, does not fit an
    // int.
    return detail::Magnitude(detail::Widen(query)) < detail::Magnitude(detail::Widen(than));
}
constexpr bool IsLarger(Number auto query, Number auto than) {
    return IsSmaller(than, query);
}
constexpr auto Smallest(Number auto a, Number auto b) {
    return IsSmaller(a, b) ? a : b;
}
constexpr auto Largest(Number auto a, Number auto b) {
    return IsLarger(a, b) ? a : b;
}
constexpr bool IsSmallerInt(int query, int than) {
    return IsSmaller(query, than);
}
constexpr bool IsLargerInt(int query, int than) {
    return IsLarger(query, than);
}
constexpr int SmallestInt(int a, int b) {
    return Smallest(a, b);
}
constexpr int LargestInt(int a, int b) {
    return Largest(a, b);
}

constexpr int BoolTo01Int(bool flag) {
    return flag ? 1 : 0;
}
constexpr int BoolTo11Int(bool flag) {
    return flag ? 1 : -1;
}
constexpr float BoolTo01(bool flag) {
    return BoolTo01Int(flag);
}
constexpr float BoolTo11(bool flag) {
    return BoolTo11Int(flag);
}

namespace detail {

/// Multiplies by squaring, so that even the largest exponent takes 32 rounds.
template <class T>
constexpr T Raise(T base, int64_t exponent) {
    T product = 1;
    // Each round uses up one binary digit: exponent 5, or 101, multiplies in the base and its 4th
    // power. An exponent of 0 leaves 1.
    while (exponent > 0) {
        if (exponent % 2 == 1) product *= base;
        exponent /= 2;
        // The square after the last digit would go unused and could overflow for nothing.
        if (exponent > 0) base *= base;
    }
    return product;
}

}  // namespace detail

constexpr float Power(float value, int power) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    // Power(2, -3) is 1 / 8.
    return power < 0 ? 1 / detail::Raise(value, -detail::Widen(power)) : detail::Raise(value, power);
}

/// A positive power is a 32-bit product that wraps round on overflow.
constexpr float PowerInt(int value, int power) {
    if (power < 0) return Power(value, power);
    // Unsigned, because overflow of a signed product is undefined. PowerInt(-2, 3) still ends as
    // -8 after the cast back.
    return static_cast<int>(detail::Raise(static_cast<uint32_t>(value), power));
}

constexpr float Squared(float value) {
    return value * value;
}
constexpr float Sqrd(float value) {
    return Squared(value);
}
constexpr float SquaredInt(int value) {
    // 50000 squared is 2500000000, too large for an int, hence the wide product.
    return detail::Widen(value) * value;
}
inline float Sqrt(float value) {
    return std::sqrt(value);
}

constexpr float Average(float a, float b) {
    return (a + b) * 0.5f;
}
constexpr int AverageAsInt(float a, float b) {
    return detail::Truncate(Average(a, b));
}
constexpr int AverageInt(int a, int b) {
    return AverageAsInt(a, b);
}

constexpr void Switch(float* a, float* b) {
    std::swap(*a, *b);
}
constexpr void SwitchInt(int* a, int* b) {
    std::swap(*a, *b);
}

}  // namespace mathutils
