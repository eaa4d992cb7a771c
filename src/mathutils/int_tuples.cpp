#include "mathutils/int_tuples.h"

#include <fmt/format.h>

#include "mathutils/arrays.h"
#include "mathutils/rounding.h"

namespace mathutils {

using namespace detail;

IntPair::IntPair(float x, float y) : x(Floored(x)), y(Floored(y)) {}

int IntPair::Product() const {
    return Narrow(Widen(x) * y);
}

std::string IntPair::ToString() const {
    return fmt::format("{}, {}", x, y);
}

IntTrio::IntTrio(float x, float y, float z) : x(Floored(x)), y(Floored(y)), z(Floored(z)) {}

IntTrio::IntTrio(std::span<const int> xyz) : x(At(xyz, 0)), y(At(xyz, 1)), z(At(xyz, 2)) {}

int IntTrio::Product() const {
    // Three integers can overflow 64 bits; a double is exact for every product that fits.
    return Truncate(static_cast<double>(x) * y * z);
}

std::string IntTrio::ToString() const {
    return fmt::format("{}, {}, {}", x, y, z);
}

}  // namespace mathutils
