/*
 * Turns a shape's description into a surface, with one case for each kind. Flat kinds are bands
 * between two outlines or filled polygons, round ones are profiles turned about y, and slabs stack
 * outlines that shrink towards the top and bottom. Most of them add vertices row by row and then
 * join the latest rows into a grid, so the rows must have equally many points. Many vertices also
 * carry an outward value from 0 to 1, which painting can use for gradients.
 */
#include "engine/render/shapes/shape.h"

#include <algorithm>

#include "engine/render/shapes/outline.h"

void engine::Codec<engine::shapes::ShapeSize>::Load(shapes::ShapeSize& field, const Value& value,
                                                    LoadContext& context) {
    Value measures = value;
    // Two numbers are width and height, and the width serves as depth too: [2, 3] becomes (2, 3,
    // 2).
    if (value.IsList() && value.AsList().size() == 2) measures.AsList().push_back(value.AsList()[0]);
    field.value = LoadField<Vec3>(measures, context);
    // The builders divide by these measures, for texture coordinates and for normals.
    if (glm::any(glm::lessThanEqual(field.value, Vec3(0)))) throw DataError("a size must be positive");
}

namespace engine::shapes {

namespace {

constexpr int ROUND_SEGMENTS = 24;
constexpr int CORNER_SEGMENTS = 4;
constexpr int STAR_POINTS = 5;
constexpr int MOST_SEGMENTS = 256;
constexpr float BAND_THICKNESS = 0.1f;
constexpr float CORNER_RADIUS = 0.1f;

/// Lays the whole texture upright over a rectangle round the origin.
Vec2 PlanarUv(Vec2 point, Vec2 size) {
    // The flip puts v = 0 at the top: in a 2 by 2 rectangle the corner (1, 1) gets (1, 0).
    return point / size * Vec2(1, -1) + 0.5f;
}

/// An arc is centred on the top.
Outline Ellipse(Vec2 radii, float arc, int segments) {
    Outline outline;
    // An arc of 180 runs from 0 to 180 degrees, the upper half. A full one starts and ends at the
    // bottom, with that point there twice.
    AddArc(outline, {}, radii, 90 - arc / 2, 90 + arc / 2, segments);
    return outline;
}

/// The flat strip between two outlines of as many points.
Surface Band(const Outline& inner, const Outline& outer, Vec2 size) {
    Surface surface;
    for (const Outline* outline : {&inner, &outer}) {
        // The inner outline has outward 0 and the outer one 1, so a gradient can run across the
        // strip.
        for (const OutlinePoint& point : *outline)
            surface.Add({point.position, 0}, -FORWARD, PlanarUv(point.position, size), outline == &outer);
    }
    surface.JoinRows(2, outer.size());
    return surface;
}

Surface Frame(Vec2 size, float radius, float thickness, int steps) {
    const Vec2 half = size / 2.0f;
    radius = std::min({radius, half.x, half.y});
    thickness = std::min({thickness, half.x, half.y});
    // A square corner has nothing to subdivide; one step still gives it two points with different
    // normals.
    if (radius == 0) steps = 1;
    // The inner radius is smaller by the thickness, which keeps the strip equally wide round the
    // corners: 0.3 with a thickness of 0.1 leaves 0.2.
    return Band(RoundedRectangle(half - thickness, std::max(radius - thickness, 0.0f), steps),
                RoundedRectangle(half, radius, steps), size);
}

Surface Extrusion(std::vector<Vec2> points, float thickness) {
    if (points.size() < 3) throw DataError("an outline needs three points");
    // Both the triangulation and the outward normals of the wall rely on anticlockwise points.
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    Vec2 min = points[0], max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Width and height are divisors in the texture coordinates, so neither may be zero.
    if (min.x == max.x || min.y == max.y) throw DataError("the outline encloses nothing");

    Surface surface;
    const auto add = [&](Vec2 point, float side, Vec3 normal) {
        surface.Add({point, side * thickness / 2}, normal, PlanarUv(point - (min + max) / 2.0f, max - min));
    };
    const auto addFace = [&](float side) {
        // The triangulation counts from 0 for each face, so its indices are shifted past the
        // vertices already there.
        const auto first = static_cast<uint32_t>(surface.outward.size());
        for (const Vec2& point : points) add(point, side, FORWARD * side);
        for (const auto& [a, b, c] : Triangulate(points)) surface.Triangle(first + a, first + b, first + c);
    };
    addFace(-1);
    // A sheet without thickness has just the one face, at z = 0, looking along -FORWARD.
    if (thickness <= 0) return surface;

    addFace(1);
    // The wall gets vertices of its own, as those of the faces have normals along z and could not
    // shade it.
    const Outline wall = Polyline(points, true);
    for (const float side : {-1.0f, 1.0f}) {
        for (const OutlinePoint& point : wall) add(point.position, side, {point.normal, 0});
    }
    surface.JoinRows(2, wall.size());
    return surface;
}

/// The corners of a closed outline, each once.
std::vector<Vec2> PointsOf(const Outline& closed) {
    std::vector<Vec2> points;
    for (const OutlinePoint& point : closed) points.push_back(point.position);
    // Corners without a radius come as several equal points. With 4 steps a plain rectangle has
    // 21, of which 5 remain here; dropping the closing one leaves 4.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    points.pop_back();
    return points;
}

std::vector<Vec2> StarPoints(Vec2 size, float inner, int tips) {
    // Twice as many steps as tips, so that tips and notches alternate: 5 tips make 10 points, the
    // odd ones drawn in by the inner share.
    std::vector<Vec2> points = PointsOf(Ellipse(size / 2.0f, 360, tips * 2));
    // The ellipse starts at the bottom; turned over, the star stands on two tips.
    for (size_t i = 0; i < points.size(); ++i) points[i] *= i % 2 ? -inner : -1;
    return points;
}

Surface Torus(Vec2 size, float thickness, float arc, int segments) {
    // The path lies half a thickness inside the edge, so that the tube ends at the full size: 0.45
    // + 0.05 for size 1 and thickness 0.1.
    const Outline path = Ellipse((size - thickness) / 2.0f, arc, segments);
    const Outline tube = Ellipse(Vec2(1), 360, std::max(segments / 3, 4));
    Surface surface;
    for (const OutlinePoint& center : path) {
        for (const OutlinePoint& round : tube) {
            // The tube's x points away from the path's centre and its y along z.
            const Vec3 normal(center.normal * round.normal.x, round.normal.y);
            const Vec3 position = Vec3(center.position, 0) + normal * thickness / 2.0f;
            // Runs from 0 on the side of the hole to 1 on the outer rim.
            surface.Add(position, normal, PlanarUv(position, size), round.normal.x / 2 + 0.5f);
        }
    }
    surface.JoinRows(path.size(), tube.size());
    return surface;
}

/// A box whose upright edges are rounded by `radius`, and its level ones by `bevel`.
Surface Slab(Vec3 size, float radius, float bevel, int steps) {
    const Vec2 half(size.x / 2, size.z / 2);
    const float narrow = std::min(half.x, half.y);
    radius = std::clamp(radius, 0.0f, narrow);
    // The bevel may not exceed the corner radius, since setting the outline in by the bevel takes
    // that much off the radius.
    bevel = std::clamp(bevel, 0.0f, std::min(radius, size.y / 2));
    // The floor keeps the lower and upper arcs apart when the bevels use up the whole height.
    const float shoulder = std::max(size.y / 2 - bevel, 1e-4f);
    // A bevel smaller than the radius makes do with half the steps; an equal one gets them all, to
    // match the upright edges.
    const int bevelSteps = bevel > 0 ? std::max(bevel < radius ? steps / 2 : steps, 1) : 1;
    if (radius == 0) steps = 1;

    // The profile's x is how far the outline is set in from the widest one, negated.
    Outline profile{{{-narrow, -shoulder - bevel}, {0, -1}}};
    // Without a bevel this arc is two points in one place, with normals down and sideways, which
    // gives a sharp edge.
    AddArc(profile, {-bevel, -shoulder}, Vec2(bevel), -90, 0, bevelSteps);
    AddArc(profile, {-bevel, shoulder}, Vec2(bevel), 0, 90, bevelSteps);
    profile.push_back({{-narrow, shoulder + bevel}, {0, 1}});

    Surface surface;
    size_t columns = 0;
    for (const auto& [level, tilt] : profile) {
        // Rows near the middle lose their radius but not their points, so the grid still fits
        // together.
        const Outline ring = RoundedRectangle(half + level.x, std::max(radius + level.x, 0.0f), steps);
        columns = ring.size();
        for (const auto& [point, outwards] : ring) {
            // The outline's normal is spread over x and z as far as the profile leans sideways;
            // the rest points up or down.
            surface.Add({point.x, level.y, point.y}, {outwards.x * tilt.x, tilt.y, outwards.y * tilt.x},
                        PlanarUv(point, half * 2.0f), 1 + level.x / narrow);
        }
    }
    surface.JoinRows(profile.size(), columns);

    // The innermost outlines leave a slit along the middle.
    const auto corner = static_cast<uint32_t>(steps + 1);
    // The first row closes the bottom and the last one the top, each with two triangles.
    for (const auto first : {0u, static_cast<uint32_t>(surface.outward.size() - columns)}) {
        surface.Triangle(first, first + corner, first + 2 * corner);
        surface.Triangle(first, first + 2 * corner, first + 3 * corner);
    }
    return surface;
}

/// With the whole texture on each face.
Surface Box(Vec3 size) {
    Surface surface;
    for (const Vec3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // The top and bottom need another up, as the cross product with a parallel one would be
        // zero.
        const Vec3 up = normal.y == 0 ? UP : FORWARD;
        const Vec3 right = glm::cross(normal, up);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            // Each face has four vertices of its own, so that its normal stays flat up to the
            // edges.
            surface.Add((normal + right * corner.x + up * corner.y) * size / 2.0f, normal,
                        PlanarUv(corner, Vec2(2)));
        }
        surface.JoinRows(2, 2);
    }
    return surface;
}

/// Turns a profile of radii and heights about y, and scales the result. The texture goes round once, with
/// its middle towards -z.
Surface Lathe(const Outline& profile, int segments, Vec3 scale) {
    const auto [lowest, highest] =
        std::ranges::minmax(profile, {}, [](auto& point) { return point.position.y; });
    const float widest =
        std::ranges::max(profile, {}, [](auto& point) { return point.position.x; }).position.x;
    const float height = highest.position.y - lowest.position.y;
    Outline circle;
    // The circle starts and ends at +z. The seam has two sets of vertices, because u is 0 on one
    // and 1 on the other.
    AddArc(circle, {}, Vec2(1), 90, 450, segments);

    Surface surface;
    for (const auto& [level, tilt] : profile) {
        // v runs from 0 at the highest point to 1 at the lowest; a profile without height gets 0
        // throughout.
        const float v = height > 0 ? (highest.position.y - level.y) / height : 0;
        for (int i = 0; i <= segments; ++i) {
            const Vec2 outwards = circle[i].normal;
            // Positions are multiplied by the scale but normals divided by it, which keeps them at
            // right angles to a stretched surface.
            surface.Add(Vec3(outwards.x * level.x, level.y, outwards.y * level.x) * scale,
                        Vec3(outwards.x * tilt.x, tilt.y, outwards.y * tilt.x) / scale,
                        {static_cast<float>(i) / static_cast<float>(segments), v},
                        widest > 0 ? level.x / widest : 0);
        }
    }
    surface.JoinRows(profile.size(), circle.size());
    return surface;
}

Surface Capsule(Vec3 size, int segments) {
    // The caps are as high as half the smaller measure: a capsule 1 wide and 2 high has caps of
    // 0.5 and a straight part of 1.
    const float radius = std::min(size.x, size.y) / 2;
    const float shoulder = std::max(size.y / 2 - radius, 1e-4f);
    const int steps = std::max(segments / 4, 1);
    Outline profile;
    AddArc(profile, {0, -shoulder}, {size.x / 2, radius}, -90, 0, steps);
    AddArc(profile, {0, shoulder}, {size.x / 2, radius}, 0, 90, steps);
    // Width and height are already in the profile, so only the depth is left to scale, relative to
    // the width.
    return Lathe(profile, segments, {1, 1, size.z / size.x});
}

Outline SphereProfile(int segments) {
    Outline profile;
    AddArc(profile, {}, Vec2(0.5f), -90, 90, std::max(segments / 2, 2));
    return profile;
}

Outline HemisphereProfile(int segments) {
    // The rim appears here with a normal that points down and again as the arc's first point with
    // one that points sideways, so the base has a hard edge. The dome fills half of the unit
    // height.
    Outline profile{{{0, 0}, {0, -1}}, {{0.5f, 0}, {0, -1}}};
    AddArc(profile, {}, Vec2(0.5f), 0, 90, std::max(segments / 4, 1));
    return profile;
}

Outline CylinderProfile(float top) {
    std::vector<Vec2> points{{0, -0.5f}, {0.5f, -0.5f}, {top / 2, 0.5f}};
    // With a top of 0 the third point is already on the axis, and another there would make the
    // polyline raise an error for a repeated point.
    if (top > 0) points.emplace_back(0, 0.5f);
    return Polyline(points, false);
}

Outline FreeProfile(std::vector<Vec2> points) {
    if (points.size() < 2) throw DataError("a profile needs two points");
    // Normals lie to the right of the direction of travel, so the profile must run upwards for
    // them to face away from the axis.
    if (points.front().y > points.back().y) std::ranges::reverse(points);
    return Polyline(points, false);
}

}  // namespace

void Shape::Describe(Fields& fields) {
    fields("shape", kind);
    fields("size", size);
    fields("segments", segments);
    fields("radius", radius);
    fields("thickness", thickness);
    fields("bevel", bevel);
    fields("top", top);
    fields("inner", inner);
    fields("arc", arc);
    fields("points", points);
}

Surface Shape::Generate() const {
    if (!kind) return {};
    if (segments && (*segments < 1 || *segments > MOST_SEGMENTS))
        throw DataError("segments go from 1 to 256");
    const Vec3 full = size.value;
    const Vec2 half = Vec2(full) / 2.0f;
    // Round shapes need three segments to enclose anything, while a corner can do with one:
    // segments of 1 means 3 here and 1 below.
    const int round = std::max(segments.value_or(ROUND_SEGMENTS), 3);
    const int corner = segments.value_or(CORNER_SEGMENTS);
    const float band = thickness.value_or(BAND_THICKNESS);
    const float rounding = radius.value_or(CORNER_RADIUS);

    using enum ShapeKind;
    switch (*kind) {
        case Quad:
            return Extrusion(
                PointsOf(RoundedRectangle(half, std::min({radius.value_or(0), half.x, half.y}), corner)), 0);
        // The inner ellipse has no radii, so its points all fall on the centre and the band
        // becomes a full disc.
        case Disc: return Band(Ellipse({}, arc, round), Ellipse(half, arc, round), full);
        case Ring:
            return Band(Ellipse(glm::max(half - band, 0.0f), arc, round), Ellipse(half, arc, round), full);
        case Frame: return shapes::Frame(full, rounding, band, corner);
        case Star:
            // For a star, the segments are the number of its tips.
            return Extrusion(StarPoints(full, inner, std::max(segments.value_or(STAR_POINTS), 2)),
                             thickness.value_or(0));
        case Polygon: return Extrusion(points, thickness.value_or(0));
        case Torus: return shapes::Torus(full, band, arc, round);
        case Box: return shapes::Box(full);
        // The radius is held to half the height here, and the slab then cuts the bevel down to the
        // radius, so all edges are equally round: a height of 0.1 turns a rounding of 0.1 into
        // 0.05 for both.
        case RoundedBox: return shapes::Slab(full, std::min(rounding, half.y), rounding, corner);
        case Slab: return shapes::Slab(full, rounding, bevel, corner);
        case Sphere: return shapes::Lathe(SphereProfile(round), round, full);
        case Hemisphere: return shapes::Lathe(HemisphereProfile(round), round, full);
        case Capsule: return shapes::Capsule(full, round);
        case Cylinder: return shapes::Lathe(CylinderProfile(top), round, full);
        // A cone is a cylinder whose top has shrunk to a point.
        case Cone: return shapes::Lathe(CylinderProfile(0), round, full);
        case Lathe: return shapes::Lathe(FreeProfile(points), round, full);
    }
    throw DataError("unknown shape");
}

}  // namespace engine::shapes
