#pragma once

#include <cmath>

#include "mathutils/number.h"

/// Rounding in a chosen direction: down is towards minus infinity, up towards plus infinity, and a whole
/// number stays. `remainder` receives the fractional part of the magnitude.
namespace mathutils {

inline float RoundedAsFloat(float value, bool roundDown, float* remainder = nullptr) {
    detail::Put(remainder, std::fmod(std::abs(value), 1.0f));
    // Adding zero turns the negative zero of ceil(-0.5) into a plain one.
    return (roundDown ? std::floor(value) : std::ceil(value)) + 0.0f;
}
inline int RoundedToInt(float value, bool roundDown, float* remainder = nullptr) {
    return detail::Truncate(RoundedAsFloat(value, roundDown, remainder));
}
inline int Rounded(float value, bool roundDown) {
    return RoundedToInt(value, roundDown);
}
inline int Floored(float value, float* remainder = nullptr) {
    return RoundedToInt(value, true, remainder);
}
inline int Ceiled(float value, float* remainder = nullptr) {
    return RoundedToInt(value, false, remainder);
}
inline float FlooredAsFloat(float value, float* remainder = nullptr) {
    return RoundedAsFloat(value, true, remainder);
}
inline float CeiledAsFloat(float value, float* remainder = nullptr) {
    return RoundedAsFloat(value, false, remainder);
}

// Half the value, rounded.

inline int HalfRounded(float value, bool roundDown) {
    return Rounded(value * 0.5f, roundDown);
}
inline int HalfFloored(float value, float* remainder = nullptr) {
    return Floored(value * 0.5f, remainder);
}
inline int HalfCeiled(float value, float* difference = nullptr) {
    return Ceiled(value * 0.5f, difference);
}
/// In spite of its name, this form rounds the way it is told to.
inline int HalfCeiled(float value, bool roundDown, float* difference = nullptr) {
    return RoundedToInt(value * 0.5f, roundDown, difference);
}
inline float HalfFlooredAsFloat(float value) {
    return FlooredAsFloat(value * 0.5f);
}
inline float HalfCeiledAsFloat(float value, bool roundDown = false) {
    return RoundedAsFloat(value * 0.5f, roundDown);
}
constexpr int HalfIntFloored(int value) {
    return value >> 1;
}
constexpr int HalfIntCeiled(int value) {
    return value - HalfIntFloored(value);
}
constexpr int HalfIntRounded(int value, bool roundDown) {
    return roundDown ? HalfIntFloored(value) : HalfIntCeiled(value);
}

// Quotients. Integers are divided as floats; rounding a division by zero throws.

inline int RoundedDivision(float value, float divider, bool roundDown) {
    return Rounded(value / divider, roundDown);
}
inline int FlooredDivision(float value, float divider) {
    return RoundedDivision(value, divider, true);
}
inline int CeiledDivision(float value, float divider) {
    return RoundedDivision(value, divider, false);
}
inline int RoundedIntDivision(int value, int divider, bool roundDown) {
    return RoundedDivision(value, divider, roundDown);
}
inline int FlooredIntDivision(int value, int divider) {
    return FlooredDivision(value, divider);
}
inline int CeiledIntDivision(int value, int divider) {
    return CeiledDivision(value, divider);
}
constexpr float IntDivision(int value, int divider) {
    return static_cast<float>(value) / static_cast<float>(divider);
}
constexpr float IntDivisionOf1(int divider) {
    return IntDivision(1, divider);
}

// Products.

inline int RoundedMultiplication(float value, float multiplier, bool roundDown) {
    return Rounded(value * multiplier, roundDown);
}
inline int FlooredMultiplication(float value, float multiplier) {
    return RoundedMultiplication(value, multiplier, true);
}
inline int CeiledMultiplication(float value, float multiplier) {
    return RoundedMultiplication(value, multiplier, false);
}
/// `inversed` multiplies by 1 - multiplier.
constexpr float IntMultiplication(int value, float multiplier, bool inversed = false) {
    return value * (inversed ? 1 - multiplier : multiplier);
}
constexpr int IntMultiplicationAsInt(int value, float multiplier, bool inversed = false) {
    return detail::Truncate(IntMultiplication(value, multiplier, inversed));
}

}  // namespace mathutils
