#pragma once

#include <optional>
#include <string>

#include "mathutils/range.h"

namespace mathutils {

/// An interval of floats that may be open at either end. It tests values as optional bounds do: HasWithin and
/// Contains leave the ends out, and HasBetween includes them.
class RangeNullable : public RangeBase<float, std::optional<float>> {
public:
    using End = std::optional<float>;

    RangeNullable(End min, End max) { InitializeRange(min, max); }

    /// Sorts the ends; nothing else does.
    void InitializeRange(End min, End max);
    /// Brings the length, which is absent unless both ends are present, and the four flags up to date.
    void CalculateLength();

    bool HasValues() const { return _hasValues; }
    bool HasNotValues() const { return _hasNotValues; }
    bool HasAValue() const { return _hasAValue; }
    bool HasNoValues() const { return _hasNoValues; }
    void SetHasValues(bool value) { _hasValues = value; }
    void SetHasNotValues(bool value) { _hasNotValues = value; }
    void SetHasAValue(bool value) { _hasAValue = value; }
    void SetHasNoValues(bool value) { _hasNoValues = value; }

    void Set(End min, End max);
    void SetMin(End min) { Set(min, _max); }
    void SetMax(End max) { Set(_min, max); }

    // Moving the ends. An absent end stays absent, or with `shiftNull` becomes the amount itself.

    /// Leaves the length and the flags as they were.
    void AlterMinBy(float ammount, bool shiftNull, bool reverseShift);
    /// Leaves the length and the flags as they were.
    void AlterMaxBy(float ammount, bool shiftNull, bool reverseShift);
    void AlterBy(float minsAmmount, float maxsAmmount, bool shiftNull, bool reverseShiftMin,
                 bool reverseShiftMax);
    void ShiftMin(float ammount, bool shiftNull);
    void ShiftMax(float ammount, bool shiftNull);
    void Shift(float minsAmmount, float maxsAmmount, bool shiftNull) {
        AlterBy(minsAmmount, maxsAmmount, shiftNull, false, false);
    }
    void Compress(float minsAmmount, float maxsAmmount, bool shiftNull) {
        AlterBy(minsAmmount, maxsAmmount, shiftNull, false, true);
    }
    void Expand(float minsAmmount, float maxsAmmount, bool shiftNull) {
        AlterBy(minsAmmount, maxsAmmount, shiftNull, true, false);
    }
    void Shift(float ammount, bool shiftNull) { Shift(ammount, ammount, shiftNull); }
    void Compress(float ammount, bool shiftNull) { Compress(ammount, ammount, shiftNull); }
    void Expand(float ammount, bool shiftNull) { Expand(ammount, ammount, shiftNull); }

    // As for Range, but -1 unless both ends are present.

    float ToPercent(float value, bool inverse = false) const {
        return _hasValues ? Closed().ToPercent(value, inverse) : -1;
    }
    float FromPercent(float percent, bool inverse = false) const {
        return _hasValues ? Closed().FromPercent(percent, inverse) : -1;
    }
    float Random() const { return _hasValues ? Closed().Random() : -1; }
    float Average() const { return _hasValues ? Closed().Average() : -1; }
    float Distance() const { return _hasValues ? Closed().Distance() : -1; }

    /// "2 to 5, length: 3", "2 to Null" or "Null".
    std::string ToString(bool includeLength = false) const;

private:
    Range Closed() const { return {_min.value(), _max.value()}; }

    bool _hasValues = false, _hasNotValues = true, _hasAValue = false, _hasNoValues = true;
};

}  // namespace mathutils
