#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// The lines in a plane that shapes are swept from. They run anticlockwise, with their normals to the right.
namespace engine::shapes {

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

using Outline = std::vector<OutlinePoint>;

/// Adds `steps` steps of an ellipse, both ends included. Degrees count from +x towards +y.
void AddArc(Outline& outline, Vec2 center, Vec2 radii, float from, float to, int steps);

/// Closed, with `steps` steps in each corner. No point lies on an axis, so each belongs to one half.
Outline RoundedRectangle(Vec2 halfSize, float radius, int steps);

/// Through the points: smooth where it bends gently, with a crease where it turns sharply.
Outline Polyline(std::span<const Vec2> points, bool isClosed);

/// Twice the enclosed area; negative when the points run clockwise.
float SignedArea(std::span<const Vec2> points);

/// Fills an anticlockwise polygon, convex or not. Raises DataError when that cannot be done.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> points);

}  // namespace engine::shapes
