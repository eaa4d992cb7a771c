#pragma once

#include <optional>
#include <string>

#include "mathutils/range_base.h"

namespace mathutils {

/// An interval of integers. In index mode its length counts both ends, so 0..9 is 10 long.
class RangeInt : public RangeBase<int> {
public:
    RangeInt() = default;
    explicit RangeInt(int max, bool indexMode = false) : RangeInt(0, max, indexMode) {}
    RangeInt(int min, int max, bool indexMode = false) { InitializeIntRange(min, max, indexMode); }
    virtual ~RangeInt() = default;

    void InitializeIntRange(int min, int max, bool indexMode);
    void CalculateLength() { _length = LengthOf(_min, _max); }
    bool IndexMode() const { return _indexMode; }

    // These keep the length and the float views up to date.

    void SetMinMax(int min, int max);
    void SetMin(int min);
    void SetMax(int max);
    void ShiftMinMax(int by);
    void ShiftMin(int by);
    void ShiftMax(int by);

    // The ends as floats, cached on first use. Setting one changes the cache only.

    float MinAsFloat() const { return *(_minFloat = _minFloat.value_or(_min)); }
    float MaxAsFloat() const { return *(_maxFloat = _maxFloat.value_or(_max)); }
    void SetMinAsFloat(float min) { _minFloat = min; }
    void SetMaxAsFloat(float max) { _maxFloat = max; }

    /// The value wrapped round into the range.
    int Indexed(int value) const;
    /// The value bounced back into the range.
    int Rebounded(int value) const;

    /// The value moved, and wrapped if that takes it out of the range. An end wraps to itself, so the result
    /// is the same whether or not the ends count as inside.
    int Shifted(int value, int shiftAmnt, bool inclusive) const;
    int GetAppendedWithin(int value) const { return Shifted(value, 1, true); }
    int GetDescendedWithin(int value) const { return Shifted(value, -1, true); }
    int GetAppendedBetween(int value) const { return Shifted(value, 1, false); }
    int GetDescendedBetween(int value) const { return Shifted(value, -1, false); }

    float ToPercent(float value, bool inverse = false) const;
    float FromPercent(float percent, bool inverse = false) const;

    int Random() const;
    int GetRandomWithin() const { return Random(); }

    /// "Range: 2 to 6, length: 4".
    virtual std::string ToString() const;

private:
    int LengthOf(int min, int max) const;
    /// Changes nothing when the length would overflow.
    void MoveEnds(int min, int max);

    bool _indexMode = false;
    mutable std::optional<float> _minFloat, _maxFloat;
};

}  // namespace mathutils
