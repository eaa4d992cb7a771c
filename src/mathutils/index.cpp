/*
 * Keeps a position inside its range by wrapping each new value. The range must be set before
 * Reset, which wraps the start into it.
 */
#include "mathutils/index.h"

#include "mathutils/wrapping.h"

namespace mathutils {

void Index::InitializeIndex(int min, int max, int startAt) {
    InitializeIntRange(min, max, true);
    _isValid = max > 0 && max >= min && min >= 0;
    _startingValue = startAt;
    Reset();
}

bool Index::Set(int to) {
    _value = Indexed(to);
    return HasWithin(to);
}

bool Index::Move(int64_t by) {
    // The sum is taken in 64 bits, so a large step cannot overflow before it is wrapped.
    if (_isValid) _value = mathutils::Indexed(_value + by, _min, _max);
    return _isValid;
}

}  // namespace mathutils
