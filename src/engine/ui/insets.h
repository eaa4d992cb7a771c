#pragma once

#include "engine/core/fields.h"

namespace engine {

/// Distances inwards from the four edges of a rectangle. In content: one number for all of them,
/// `[horizontal, vertical]` or `[left, right, top, bottom]`.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    /// Left and bottom.
    Vec2 Min() const { return {left, bottom}; }
    /// Right and top.
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromCorners(rect.Min() + Min(), rect.Max() - Max()); }

    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
    static void Load(Insets& field, const Value& value, LoadContext& context);
};

}  // namespace engine
