#pragma once

#include "mathutils/clamp.h"
#include "mathutils/containment.h"

namespace mathutils {

/// What every kind of range has: two ends, kept in the order given, a length, and the tests of containment.h.
/// `End` is T, or an optional T for a range that may be open.
template <Number T, class End = T>
class RangeBase {
public:
    End Min() const { return _min; }
    End Max() const { return _max; }
    End Length() const { return _length; }

    // Plain writes: unlike SetMin and SetMax, they bring nothing else up to date.

    void AssignMin(End min) { _min = min; }
    void AssignMax(End max) { _max = max; }
    void SetLength(End length) { _length = length; }

    // `results` are `bool* wasBelow`, `T* overshoot`, both or neither.

    bool HasWithin(T value, auto*... results) const { return IsWithin(value, _min, _max, results...); }
    bool HasBetween(T value, auto*... results) const { return IsBetween(value, _min, _max, results...); }
    bool HasNotWithin(T value, auto*... results) const { return !HasWithin(value, results...); }
    bool HasNotBetween(T value, auto*... results) const { return !HasBetween(value, results...); }
    bool Contains(T value, auto*... results) const { return HasWithin(value, results...); }
    bool ContainsNot(T value, auto*... results) const { return HasNotWithin(value, results...); }

    bool DoesBorder(T value) const { return mathutils::DoesBorder(value, _min, _max); }
    bool DoesNotBorder(T value) const { return !DoesBorder(value); }
    T Clamped(T value) const { return Clamp(value, _min, _max); }

protected:
    ~RangeBase() = default;

    End _min{}, _max{}, _length{};
};

}  // namespace mathutils
