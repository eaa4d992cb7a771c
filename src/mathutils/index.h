#pragma once

#include "mathutils/arrays.h"
#include "mathutils/range_int.h"

namespace mathutils {

/// A cursor over the positions of an array that wraps round at both ends.
class Index : public RangeInt {
public:
    explicit Index(int arrayLength, int startAt = 0) : Index(0, detail::LastIndex(arrayLength), startAt) {}
    explicit Index(const Array auto& array, int startAt = 0) : Index(GetLength(array), startAt) {}
    Index(int minIndex, int maxIndex, int startAt) { InitializeIndex(minIndex, maxIndex, startAt); }

    void InitializeIndex(int min, int max, int startAt);

    int Value() const { return _value; }
    int StartingValue() const { return _startingValue; }

    /// Only a valid index moves. It takes 0 <= Min() <= Max() and Max() >= 1, so one element is not enough.
    bool IsValid() const { return _isValid; }
    bool IsntValid() const { return !_isValid; }
    void SetIsValid(bool isValid) { _isValid = isValid; }

    /// False when the position had to be wrapped.
    bool Set(int to);
    bool Set(const Index& to) { return Set(to.Value()); }
    /// Throws std::bad_optional_access without a position.
    bool Set(std::optional<int> to) { return Set(to.value()); }
    void Reset() { Set(_startingValue); }

    // These move, and tell whether the index is valid.

    bool ShiftIndex(int by) { return Move(by); }
    bool Append(int by = 1) { return Move(by); }
    bool Descend(int by = 1) { return Move(-detail::Widen(by)); }

    // These move and give the new position, or -1 when the index is not valid.

    int ShiftedIndex(int by) { return ShiftIndex(by) ? _value : -1; }
    int GetAppended(int by = 1) { return Append(by) ? _value : -1; }
    int GetDescended(int by = 1) { return Descend(by) ? _value : -1; }
    int GetNext() { return GetAppended(); }
    int GetPrevious() { return GetDescended(); }

    std::string ToString() const override { return std::to_string(_value); }

private:
    bool Move(int64_t by);

    int _value = 0, _startingValue = 0;
    bool _isValid = false;
};

}  // namespace mathutils
