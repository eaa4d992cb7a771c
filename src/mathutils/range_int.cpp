/*
 * Implements the integer interval, whose edits all pass through MoveEnds and then drop the cached
 * float views they make stale. Sums and differences are widened first and narrowed at the end, so
 * they cannot overflow on the way.
 */
#include "mathutils/range_int.h"

#include <fmt/format.h>

#include "mathutils/percent.h"
#include "mathutils/randomizer.h"
#include "mathutils/wrapping.h"

namespace mathutils {

using namespace detail;

void RangeInt::InitializeIntRange(int min, int max, bool indexMode) {
    // Set before the ends, because LengthOf reads it.
    _indexMode = indexMode;
    SetMinMax(min, max);
}

void RangeInt::SetMinMax(int min, int max) {
    MoveEnds(min, max);
    _minFloat = _maxFloat = std::nullopt;
}

void RangeInt::SetMin(int min) {
    MoveEnds(min, _max);
    // Only this end's view is dropped; one given by SetMaxAsFloat survives.
    _minFloat.reset();
}

void RangeInt::SetMax(int max) {
    MoveEnds(_min, max);
    _maxFloat.reset();
}

void RangeInt::ShiftMinMax(int by) {
    SetMinMax(Narrow(Widen(_min) + by), Narrow(Widen(_max) + by));
}

void RangeInt::ShiftMin(int by) {
    SetMin(Narrow(Widen(_min) + by));
}

void RangeInt::ShiftMax(int by) {
    SetMax(Narrow(Widen(_max) + by));
}

int RangeInt::Indexed(int value) const {
    return mathutils::Indexed(value, *this);
}

int RangeInt::Rebounded(int value) const {
    return mathutils::Rebounded(value, *this);
}

int RangeInt::Shifted(int value, int shiftAmnt, bool) const {
    return mathutils::Indexed(Widen(value) + shiftAmnt, _min, _max);
}

float RangeInt::ToPercent(float value, bool inverse) const {
    // Uses the integer ends, so the float views have no influence here.
    return mathutils::ToPercent(value, _min, _max, inverse);
}

float RangeInt::FromPercent(float percent, bool inverse) const {
    return FromPercentInt(percent, _min, _max, inverse);
}

int RangeInt::Random() const {
    return Randomizer::GetRandomInt(_min, _max);
}

std::string RangeInt::ToString() const {
    return fmt::format("Range: {} to {}, length: {}", _min, _max, _length);
}

int RangeInt::LengthOf(int min, int max) const {
    // From 2 to 6 this gives 4, or 5 in index mode, and the same for 6 to 2.
    return Narrow(Magnitude(Widen(max) - min) + (_indexMode ? 1 : 0));
}

void RangeInt::MoveEnds(int min, int max) {
    // Worked out before the ends are written, so that a failure here leaves the old ones in place.
    _length = LengthOf(min, max);
    _min = min;
    _max = max;
}

}  // namespace mathutils
