#pragma once

#include "mathutils/clamp.h"
#include "mathutils/rounding.h"

/// A "percent" is a fraction of a range: 0 at its minimum, 1 at its maximum. `inverse` counts from the other
/// end. Names with 01 keep the fraction within 0..1, and take the flags of a clamp to tell when they had to.
namespace mathutils {

constexpr float Inverse(float percent) {
    return 1 - percent;
}
constexpr float InverseClamped(float percent) {
    return Inverse(Clamp01(percent));
}
constexpr void Inverse(std::same_as<float> auto* percent) {
    *percent = Inverse(*percent);
}
constexpr void InverseClamped(std::same_as<float> auto* percent) {
    *percent = InverseClamped(*percent);
}

/// From `first` to `second`, and no further than either.
constexpr float Lerp(float first, float second, float weight) {
    weight = Clamp01(weight);
    return weight * second + (1 - weight) * first;
}
template <std::same_as<int> T>
constexpr int Lerp(T first, T second, float weight) {
    return detail::Truncate(Lerp(static_cast<float>(first), static_cast<float>(second), weight));
}

// Float bounds.

constexpr float ToPercent(float value, float minimum, float maximum, bool inverse = false) {
    const float percent = (value - minimum) / (maximum - minimum);
    return inverse ? Inverse(percent) : percent;
}

namespace detail {

/// ToPercent for the forms that promise a fraction: where the ends meet there is nothing to divide by, and
/// the one value that the range holds stands at its start.
constexpr float PercentOf(float value, float minimum, float maximum, bool inverse) {
    if (minimum == maximum && value == minimum) return inverse ? 1 : 0;
    return ToPercent(value, minimum, maximum, inverse);
}

}  // namespace detail

/// The flags (`wasWithin01`, or `wasBelow0` and `wasAbove1`) tell which bound was passed, whatever `inverse`
/// does to the result.
constexpr float ToPercent01(float value, float minimum, float maximum, bool inverse, OutFlag auto... flags) {
    const bool reversed = minimum > maximum;
    const bool below = reversed ? value > minimum : value < minimum;
    const bool above = reversed ? value < maximum : value > maximum;
    detail::ReportSide(below, above, flags...);
    if (below || above) return above != inverse ? 1 : 0;
    return reversed ? ToPercent(value, maximum, minimum, !inverse)
                    : detail::PercentOf(value, minimum, maximum, inverse);
}
constexpr float ToPercent01(float value, float minimum, float maximum, OutFlag auto... flags) {
    return ToPercent01(value, minimum, maximum, false, flags...);
}

constexpr float FromPercent(float percent, float minimum, float maximum, bool inverse = false) {
    return (maximum - minimum) * (inverse ? Inverse(percent) : percent) + minimum;
}
constexpr float FromPercent01(float percent, float minimum, float maximum, bool inverse = false) {
    return FromPercent(Clamp01(percent), minimum, maximum, inverse);
}

/// Carries a value from one range to the same place in another.
constexpr float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                               bool inverse = false, bool clamp01 = false) {
    const float percent = clamp01 ? Clamp01(detail::PercentOf(value, minValue, maxValue, inverse))
                                  : ToPercent(value, minValue, maxValue, inverse);
    return FromPercent(percent, minResult, maxResult);
}
constexpr float ThroughPercent01(float value, float minValue, float maxValue, float minResult,
                                 float maxResult, bool inverse = false) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
}

// Integer bounds.

constexpr float ToPercentInt(int value, int minimum, int maximum, bool inverse = false) {
    return ToPercent(value, minimum, maximum, inverse);
}
/// Here the flags describe the result, so `inverse` swaps them.
constexpr float ToPercentInt01(int value, int minimum, int maximum, bool inverse, OutFlag auto... flags) {
    return Clamp01(detail::PercentOf(value, minimum, maximum, inverse), flags...);
}
constexpr float ToPercentInt01(int value, int minimum, int maximum, OutFlag auto... flags) {
    return ToPercentInt01(value, minimum, maximum, false, flags...);
}

constexpr float FromPercentInt(float percent, int minimum, int maximum, bool inverse = false) {
    return FromPercent(percent, minimum, maximum, inverse);
}
inline int FromPercentIntRounded(float percent, int minimum, int maximum, bool roundDown,
                                 bool inverse = false) {
    return Rounded(FromPercentInt(percent, minimum, maximum, inverse), roundDown);
}
inline int FromPercentIntFloored(float percent, int minimum, int maximum, bool inverse = false) {
    return Floored(FromPercentInt(percent, minimum, maximum, inverse));
}
inline int FromPercentIntCeiled(float percent, int minimum, int maximum, bool inverse = false) {
    return Ceiled(FromPercentInt(percent, minimum, maximum, inverse));
}

constexpr float FromPercentInt01(float percent, auto... rest) {
    return FromPercentInt(Clamp01(percent), rest...);
}
int FromPercentInt01Rounded(float percent, auto... rest) {
    return FromPercentIntRounded(Clamp01(percent), rest...);
}
int FromPercentInt01Floored(float percent, auto... rest) {
    return FromPercentIntFloored(Clamp01(percent), rest...);
}
int FromPercentInt01Ceiled(float percent, auto... rest) {
    return FromPercentIntCeiled(Clamp01(percent), rest...);
}

constexpr float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult,
                                  bool inverse = false, bool clamp01 = false) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, clamp01);
}
constexpr float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult,
                                    bool inverse = false) {
    return ThroughPercent01(value, minValue, maxValue, minResult, maxResult, inverse);
}

// Hundredths.

inline int ToPercentageInt(float percent) {
    return FlooredMultiplication(percent, 100);
}
constexpr float FromPercentageInt(int percentage) {
    return IntDivision(percentage, 100);
}

}  // namespace mathutils
