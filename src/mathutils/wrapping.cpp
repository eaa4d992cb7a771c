/*
 * Wraps and bounces numbers into ranges. Integer wrapping ends in Wrap, and bouncing of both kinds
 * in Fold; float wrapping has its own rule, since there both ends of the range are valid results.
 * Bounds are sorted before use.
 */
#include "mathutils/wrapping.h"

#include <algorithm>
#include <cmath>

namespace mathutils {

using namespace detail;

namespace {

int64_t Wrap(int64_t value, int64_t length) {
    const int64_t rest = value % length;
    // The remainder of a negative value is negative: -1 in a length of 5 gives -1, moved up to 4.
    return rest < 0 && value < length ? rest + length : rest;
}

/// A double holds every integer and every float exactly, so one fold serves both.
double Fold(double value, double first, double second) {
    const auto [low, high] = std::minmax(first, second);
    if (low == high) return first;
    // Beyond this point the value is folded: 5 in 0..4 has remainder -3 by 8, and so lands on 3.
    if (value >= low && value <= high) return value;
    // The distance from the nearest multiple of a trip there and back.
    return low + std::abs(std::remainder(value - low, 2 * (high - low)));
}

}  // namespace

int ToWithin(int index, int arrayLength) {
    return arrayLength <= 0 ? 0 : Indexed(index, arrayLength);
}

int Indexed(int value, int arrayLength) {
    return arrayLength == 0 ? value : Narrow(Wrap(value, arrayLength));
}

int Indexed(int64_t value, int minIndex, int maxIndex) {
    const auto [low, high] = std::minmax(minIndex, maxIndex);
    const int64_t length = Widen(high) - low + 1;
    // Reducing the value first keeps the subtraction from overflowing. For 7 in 2..5 the length is
    // 4: 3 - 2 is 1, and the result 3.
    return Narrow(low + Wrap(value % length - low, length));
}

float IndexedFloat(float value, float max) {
    if (max == 0 || (value >= 0 && value <= max)) return value;
    const float rest = std::fmod(value, max);
    return value > max ? rest : max + rest;
}

float IndexedFloat(float value, float min, float max) {
    if (min == max) return min;
    const auto [low, high] = std::minmax(min, max);
    // Shifted to start at 0 and back: 12 in -10..10 becomes 22 in 0..20, then 2, then -8.
    return low + IndexedFloat(value - low, high - low);
}

int Rebounded(int value, int minIndex, int maxIndex) {
    return Truncate(Fold(value, minIndex, maxIndex));
}

int Rebounded(int value, int arrayLength) {
    return Rebounded(value, 0, LastIndex(arrayLength));
}

float ReboundedFloat(float value, float min, float max) {
    return static_cast<float>(Fold(value, min, max));
}

}  // namespace mathutils
