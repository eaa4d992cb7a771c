/*
 * Maps between array indexes and fractions by replacing each array length with its last index and
 * handing the work to the integer functions of percent.h. Overloads without a minimum index pass 0
 * to those that have one. Results stay floats until the last step, where the integer forms round
 * them.
 */
#pragma once

#include "mathutils/percent.h"

/// The mappings of percent.h over the indexes of an array, from `minIndex` (0 when left out) to
/// arrayLength - 1.
namespace mathutils {

// Index 2 of 5 elements is 2 / 4 = 0.5. With a single element both ends are 0, and index 0 gives
// NaN; ToPercentIndex01 gives 0 there.
constexpr float ToPercentIndex(int index, int arrayLength, int minIndex, bool inverse = false) {
    return ToPercentInt(index, minIndex, detail::LastIndex(arrayLength), inverse);
}
// Chosen by a bool in third place: `true` means inverse, while 1 would be a minimum index.
constexpr float ToPercentIndex(int index, int arrayLength, bool inverse = false) {
    return ToPercentIndex(index, arrayLength, 0, inverse);
}

/// `options` are those of ToPercentInt01: `inverse`, the flags, or both.
constexpr float ToPercentIndex01(int index, int arrayLength, std::same_as<int> auto minIndex,
                                 auto... options) {
    return ToPercentInt01(index, minIndex, detail::LastIndex(arrayLength), options...);
}
// The overload above accepts only an exact int as its third argument, so a bool lands here.
constexpr float ToPercentIndex01(int index, int arrayLength, bool inverse, OutFlag auto... flags) {
    return ToPercentIndex01(index, arrayLength, 0, inverse, flags...);
}
// A bool* matches OutFlag exactly, which beats its conversion to the bool `inverse` above.
constexpr float ToPercentIndex01(int index, int arrayLength, OutFlag auto... flags) {
    return ToPercentIndex01(index, arrayLength, 0, flags...);
}

// Does not clamp: over 5 elements 0.5 gives 2, but 1.5 gives 6, past the end.
constexpr float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex, bool inverse = false) {
    return FromPercentInt(percent, minIndex, detail::LastIndex(arrayLength), inverse);
}
constexpr float FromPercentIndexAsFloat(float percent, int arrayLength, bool inverse = false) {
    return FromPercentIndexAsFloat(percent, arrayLength, 0, inverse);
}

inline int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool roundDown,
                                   bool inverse = false) {
    return Rounded(FromPercentIndexAsFloat(percent, arrayLength, minIndex, inverse), roundDown);
}
// A minimum index must come together with roundDown; an int alone in third place would be read as
// roundDown.
inline int FromPercentIndexRounded(float percent, int arrayLength, bool roundDown, bool inverse = false) {
    return FromPercentIndexRounded(percent, arrayLength, 0, roundDown, inverse);
}

// These take the arguments of FromPercentIndexAsFloat.

int FromPercentIndexFloored(float percent, auto... rest) {
    // Over 5 elements 0.99 is 3.96 and gives 3, so the last index needs a percent of 1. A percent
    // of -0.1 gives -1.
    return Floored(FromPercentIndexAsFloat(percent, rest...));
}
int FromPercentIndexCeiled(float percent, auto... rest) {
    return Ceiled(FromPercentIndexAsFloat(percent, rest...));
}
int FromPercentIndex(float percent, auto... rest) {
    return FromPercentIndexFloored(percent, rest...);
}

// Each of the above with the percent clamped first.

constexpr float FromPercentIndex01AsFloat(float percent, auto... rest) {
    // The array must not be empty: a length of 0 has the last index -1, which a percent of 1 then
    // returns.
    return FromPercentIndexAsFloat(Clamp01(percent), rest...);
}
int FromPercentIndex01Rounded(float percent, auto... rest) {
    return FromPercentIndexRounded(Clamp01(percent), rest...);
}
int FromPercentIndex01Floored(float percent, auto... rest) {
    return FromPercentIndexFloored(Clamp01(percent), rest...);
}
int FromPercentIndex01Ceiled(float percent, auto... rest) {
    return FromPercentIndexCeiled(Clamp01(percent), rest...);
}
int FromPercentIndex01(float percent, auto... rest) {
    return FromPercentIndex(Clamp01(percent), rest...);
}

/// Carries an index to the same place in another array, rounded down.
inline int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult,
                               int minIndexResult, bool inverse = false, bool clamp01 = false) {
    // Index 1 of 5 elements is 0.25, which over 4 elements is 0.75 and gives 0. A source of one
    // element needs clamp01, whose fraction is defined even where the ends meet.
    return Floored(ThroughPercentInt(index, minIndex, detail::LastIndex(arrayLength), minIndexResult,
                                     detail::LastIndex(arrayLengthResult), inverse, clamp01));
}
// Five arguments fit both overloads: bools in the last two places select this one, ints the one
// with minimum indexes.
inline int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse = false,
                               bool clamp01 = false) {
    return ThroughPercentIndex(index, arrayLength, 0, arrayLengthResult, 0, inverse, clamp01);
}
inline int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult,
                                 int minIndexResult, bool inverse = false) {
    return ThroughPercentIndex(index, arrayLength, minIndex, arrayLengthResult, minIndexResult, inverse,
                               true);
}
inline int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult, bool inverse = false) {
    // Both trailing arguments must stay bools to reach the overload without minimum indexes.
    return ThroughPercentIndex(index, arrayLength, arrayLengthResult, inverse, true);
}

}  // namespace mathutils
