#pragma once

#include "mathutils/number.h"

namespace mathutils {

/// Keeps the smallest (`minMode`) or the largest value that it has seen.
template <Number T>
class RunningValue {
public:
    constexpr explicit RunningValue(bool minMode) : _minMode(minMode) {}

    /// -1 before the first value.
    constexpr T Result() const { return _result; }
    constexpr void SetResult(T result) { _result = result; }

    /// Takes the value, and says so, if it is the first or beats the result.
    constexpr bool CheckAgainst(T value) {
        const bool taken = _firstValue || (_minMode ? value < _result : value > _result);
        if (taken) _result = value;
        _firstValue = false;
        return taken;
    }
    constexpr void Add(T value) { CheckAgainst(value); }

private:
    T _result = -1;
    bool _minMode;
    bool _firstValue = true;
};

using RunningFloat = RunningValue<float>;
using RunningInt = RunningValue<int>;

}  // namespace mathutils
