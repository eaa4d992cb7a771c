/*
 * Implements a float interval whose ends may each be absent. Changes made through Set also refresh
 * the length and the presence flags, on which the calculations in the header depend.
 */
#include "mathutils/range_nullable.h"

#include "mathutils/text.h"

namespace mathutils {

namespace {

RangeNullable::End Altered(RangeNullable::End end, float amount, bool shiftNull, bool reverseShift) {
    if (end) return reverseShift ? *end - amount : *end + amount;
    // An absent end takes the amount as it is, even with reverseShift: 3 gives 3, not -3.
    return shiftNull ? amount : end;
}

}  // namespace

void RangeNullable::InitializeRange(End min, End max) {
    // Only two present ends can be compared, so 5 and 2 become 2 and 5, while an absent one keeps
    // its place.
    if (min && max && *min > *max) std::swap(min, max);
    Set(min, max);
}

void RangeNullable::CalculateLength() {
    _hasValues = _min && _max;
    _hasNotValues = !_hasValues;
    _hasAValue = _min || _max;
    _hasNoValues = !_hasAValue;
    // The flags must be set by now, because Distance reads _hasValues and gives -1 without it.
    _length = _hasValues ? End(Distance()) : std::nullopt;
}

void RangeNullable::Set(End min, End max) {
    _min = min;
    _max = max;
    CalculateLength();
}

void RangeNullable::AlterMinBy(float ammount, bool shiftNull, bool reverseShift) {
    _min = Altered(_min, ammount, shiftNull, reverseShift);
}

void RangeNullable::AlterMaxBy(float ammount, bool shiftNull, bool reverseShift) {
    _max = Altered(_max, ammount, shiftNull, reverseShift);
}

void RangeNullable::AlterBy(float minsAmmount, float maxsAmmount, bool shiftNull, bool reverseShiftMin,
                            bool reverseShiftMax) {
    AlterMinBy(minsAmmount, shiftNull, reverseShiftMin);
    AlterMaxBy(maxsAmmount, shiftNull, reverseShiftMax);
    // One refresh after both ends have moved. Compressing 2 to 8 by 1 leaves 3 to 7, length 4;
    // ends that cross are not sorted.
    CalculateLength();
}

void RangeNullable::ShiftMin(float ammount, bool shiftNull) {
    SetMin(Altered(_min, ammount, shiftNull, false));
}

void RangeNullable::ShiftMax(float ammount, bool shiftNull) {
    SetMax(Altered(_max, ammount, shiftNull, false));
}

std::string RangeNullable::ToString(bool includeLength) const {
    if (!_min && !_max) return "Null";
    const std::string text = StringFromNullable(_min, "Null") + " to " + StringFromNullable(_max, "Null");
    return includeLength && _length ? text + ", length: " + FloatText(*_length) : text;
}

}  // namespace mathutils
