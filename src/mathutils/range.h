#pragma once

#include <string>

#include "mathutils/quad.h"
#include "mathutils/range_base.h"

namespace mathutils {

/// An interval of floats.
class Range : public RangeBase<float> {
public:
    explicit Range(float max) : Range(0, max) {}
    Range(float min, float max) { Set(min, max); }

    void InitializeRange(float min, float max) { Set(min, max); }
    void CalculateLength() { _length = Distance(); }

    // These keep the length up to date.

    void Set(float min, float max);
    void SetMin(float min) { Set(min, _max); }
    void SetMax(float max) { Set(_min, max); }
    void ShiftMin(float by) { SetMin(_min + by); }
    void ShiftMax(float by) { SetMax(_max + by); }
    void Shift(float by) { Set(_min + by, _max + by); }

    /// The value wrapped round into the range.
    float Indexed(float value) const;
    /// The value bounced back into the range.
    float Rebounded(float value) const;

    float ToPercent(float value, bool inverse = false) const;
    float ToPercent01(float value, bool inverse = false) const;
    float FromPercent(float percent, bool inverse = false) const;
    float FromPercent01(float percent, bool inverse = false) const;

    float Random() const;
    float Average() const;
    float Distance() const;

    /// "Range: 2 to 6, length: 4".
    std::string ToString(bool includeLength = false) const;
};

/// Places a signed distance against one range on each side of zero; `rangeNeg` holds magnitudes.
///
/// | the distance is    | result        | distancePercent         |
/// |--------------------|---------------|-------------------------|
/// | beyond both        | normal false  | 0                       |
/// | in `rangePos`      | normal true   | its percent of rangePos |
/// | in `rangeNeg`      | special true  | its percent of rangeNeg |
/// | in the gap between | special false | 1                       |
Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg, float* distancePercent);

}  // namespace mathutils
