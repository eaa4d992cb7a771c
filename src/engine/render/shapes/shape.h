#pragma once

#include <optional>
#include <vector>

#include "engine/render/shapes/surface.h"

namespace engine::shapes {

enum class ShapeKind {
    // Flat or extruded, facing -z.
    Quad,
    Disc,
    Ring,
    Frame,
    Star,
    Polygon,
    Torus,
    // Solid, upright along y.
    Box,
    RoundedBox,
    Slab,
    Sphere,
    Hemisphere,
    Capsule,
    Cylinder,
    Cone,
    Lathe,
};

/// Width, height and depth. In content the depth may be left out, and is then the width.
struct ShapeSize {
    Vec3 value{1};
};

/// One generated shape, centred on the origin; docs/content-3d.md explains the measures.
struct Shape {
    void Describe(Fields& fields);

    /// Raises DataError for measures that make no shape.
    Surface Generate() const;

    std::optional<ShapeKind> kind;
    ShapeSize size;
    std::optional<int> segments;
    std::optional<float> radius;
    std::optional<float> thickness;
    float bevel = 0;
    float top = 1;
    float inner = 0.5f;
    float arc = 360;
    std::vector<Vec2> points;
};

}  // namespace engine::shapes

template <>
struct engine::Codec<engine::shapes::ShapeSize> {
    static void Load(shapes::ShapeSize& field, const Value& value, LoadContext& context);
};
