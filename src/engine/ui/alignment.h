#pragma once

#include "engine/core/math.h"

namespace engine {

/// Also the index of that direction in a Vec2.
enum class Axis { Horizontal, Vertical };

constexpr int AxisIndex(Axis axis) {
    return static_cast<int>(axis);
}

/// Where in a rectangle something smaller sits.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The same as fractions of the rectangle, from its bottom left.
inline Vec2 ToFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace engine
