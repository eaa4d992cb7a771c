#pragma once

#include "mathutils/number.h"

/// Bringing a value back into a range, by wrapping round or by bouncing off its ends. Bounds may come in
/// either order.
namespace mathutils {

/// Wraps into 0..arrayLength - 1; 0 when there is no such index.
int ToWithin(int index, int arrayLength);

/// Wraps into 0..arrayLength - 1; a length of 0 leaves the value alone.
int Indexed(int value, int arrayLength);
/// Wraps into the indexes of a text or an array.
int Indexed(int value, const auto& array) requires requires {
    array.size();
}
{ return Indexed(value, detail::Narrow(static_cast<int64_t>(array.size()))); }
/// Wraps into minIndex..maxIndex. The value is wide so that it can be a sum of two integers.
int Indexed(int64_t value, int minIndex, int maxIndex);
int Indexed(int value, const Interval auto& range) {
    const auto [minIndex, maxIndex] = detail::Ends(range);
    return Indexed(value, minIndex, maxIndex);
}

/// Wraps into 0..max. A whole number of laps ends on 0 going up, and on `max` going down.
float IndexedFloat(float value, float max);
float IndexedFloat(float value, float min, float max);
float IndexedFloat(float value, const Interval auto& range) {
    const auto [min, max] = detail::Ends(range);
    return IndexedFloat(value, min, max);
}

/// Bounces between the ends as often as the overshoot lasts.
int Rebounded(int value, int minIndex, int maxIndex);
int Rebounded(int value, int arrayLength);
int Rebounded(int value, const Interval auto& range) {
    const auto [minIndex, maxIndex] = detail::Ends(range);
    return Rebounded(value, minIndex, maxIndex);
}

float ReboundedFloat(float value, float min, float max);
float ReboundedFloat(float value, const Interval auto& range) {
    const auto [min, max] = detail::Ends(range);
    return ReboundedFloat(value, min, max);
}

/// The index counted from the other end of `max` elements.
constexpr int Reversed(int index, int max) {
    return detail::Narrow(detail::Widen(max) - 1 - index);
}

/// Sorts the bounds and moves them to start at 0; `valueShift` receives where they started, and
/// `valueShiftFinal` 0. False, and no change, when the bounds are equal.
template <Number T>
constexpr bool RangeShifted(T* min, T* max, T* valueShift, T* valueShiftFinal) {
    *valueShift = *valueShiftFinal = 0;
    if (*min == *max) return false;
    if (*min > *max) std::swap(*min, *max);
    *max = detail::Narrow(detail::Widen(*max) - *min);
    *valueShift = std::exchange(*min, 0);
    return true;
}

}  // namespace mathutils
