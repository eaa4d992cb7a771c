#pragma once

#include <span>
#include <string>
#include <vector>

namespace mathutils {

struct IntFloat {
    int intValue = 0;
    float floatValue = 0;

    /// "1, 0.5".
    std::string ToString() const;
};

/// Sorts floats as they arrive and remembers which came when. Equal values keep their order of arrival.
class IntFloatSort {
public:
    /// Has room for `length` values between clears.
    explicit IntFloatSort(int length) : _sortedArray(length) {}
    explicit IntFloatSort(std::span<const float> orderedFloatValues);

    /// Throws std::out_of_range when there is no room left.
    void Add(float nextFloat);
    void Clear() { _lastIndex = -1; }

    int Length() const { return static_cast<int>(_sortedArray.size()); }
    /// -1 while nothing is stored.
    int LastIndex() const { return _lastIndex; }
    bool IsEmpty() const { return _lastIndex < 0; }
    bool ContainsIndex(int queryIndex) const { return queryIndex >= 0 && queryIndex <= _lastIndex; }

    /// When the index-th smallest value arrived, counted from 0; -1 when there is none.
    int operator[](int index) const { return ContainsIndex(index) ? _sortedArray[index].intValue : -1; }
    /// When each value arrived, from the smallest to the largest.
    std::vector<int> GetAsArray() const;
    /// The stored values, smallest first, each with its order of arrival.
    std::span<const IntFloat> SortedArray() const { return std::span(_sortedArray).first(_lastIndex + 1); }

    /// "Null" while nothing is stored.
    std::string ToString(std::string_view elementSpacer = ", ") const;

private:
    std::vector<IntFloat> _sortedArray;
    int _lastIndex = -1;
};

}  // namespace mathutils
