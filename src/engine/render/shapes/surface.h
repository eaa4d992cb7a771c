#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/mesh.h"

namespace engine::shapes {

/// A generated shape on its way into a mesh.
struct Surface {
    /// Gives the index of the new vertex.
    uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv, float outward = 1);
    /// Winds the triangle to face the way of its normals, and leaves out one without area.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the last `rows` rows of `columns` vertices, each to the next.
    void JoinRows(size_t rows, size_t columns);

    Geometry geometry;
    std::vector<float> outward;  ///< For each vertex: 0 in the middle or at a hole, 1 at the outer edge.
};

Bounds BoundsOf(const Geometry& geometry);

/// Adds `from`, moved by `pose` and with its colours multiplied by `tint`.
void Append(Geometry& to, const Geometry& from, const Mat4& pose, Color tint = WHITE);

/// Gives every triangle a normal of its own.
Geometry Faceted(const Geometry& geometry);

/// Multiplies each vertex's colour by the gradient at its time. Triangles are cut where they cross a key, so
/// stripes come out sharp on the coarsest shape.
Geometry Painted(const Geometry& geometry, std::span<const float> times, const Gradient& gradient);

}  // namespace engine::shapes
