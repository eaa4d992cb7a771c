#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

/// Wider by `margin` on every side.
inline Rect Grown(const Rect& rect, Vec2 margin) {
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

/// Without area when the two do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

inline bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

/// The upright box around a rectangle of the x-y plane after `matrix` has moved it.
inline Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 x(matrix[0]), y(matrix[1]);
    const Vec2 center = Vec2(matrix[3]) + x * rect.Center().x + y * rect.Center().y;
    const Vec2 extents = (glm::abs(x) * rect.width + glm::abs(y) * rect.height) * 0.5f;
    return Rect::FromCorners(center - extents, center + extents);
}

}  // namespace engine
