/*
 * Builds triangle meshes vertex by vertex and reworks finished ones. Add keeps outward as long as
 * the vertices, so that JoinRows can count back from the end to the rows added last, and Triangle
 * settles winding and drops triangles without area. Faceted and Painted rebuild a mesh with fresh
 * vertices for each triangle, since neighbours may then differ in normal or colour.
 */
#include "engine/render/shapes/surface.h"

namespace engine::shapes {

namespace {

// Not of unit length: it is twice the triangle's area long, which Triangle uses to find one
// without area.
Vec3 FaceNormal(const Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = geometry.vertices[a].position;
    return glm::cross(geometry.vertices[b].position - origin, geometry.vertices[c].position - origin);
}

Vec3 Normalized(Vec3 vector) {
    return glm::length(vector) > 0 ? glm::normalize(vector) : UP;
}

// Takes the vertices from firstVertex to the end as one convex polygon: 10 to 13 give 10 11 12 and
// 10 12 13.
void AddFan(Geometry& to, size_t firstVertex) {
    for (size_t i = firstVertex + 2; i < to.vertices.size(); ++i) {
        for (const size_t index : {firstVertex, i - 1, i}) to.indices.push_back(static_cast<uint32_t>(index));
    }
}

struct TimedVertex {
    MeshVertex vertex;
    float time;
};

using Polygon = std::vector<TimedVertex>;

// The two times must differ, or this divides by zero; CutOff calls it only for ends on different
// sides of the cut.
TimedVertex Crossing(const TimedVertex& from, const TimedVertex& to, float time) {
    const float t = (time - from.time) / (to.time - from.time);
    const MeshVertex &a = from.vertex, &b = to.vertex;
    return {{Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
             Lerp(a.glow, b.glow, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)},
            time};
}

/// Removes the part before `time` from the polygon, and returns it.
Polygon CutOff(Polygon& polygon, float time) {
    Polygon before, after;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const TimedVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        (a.time < time ? before : after).push_back(a);
        if ((a.time < time) == (b.time < time)) continue;
        // Always from the earlier end, so that both triangles at an edge get the very same vertex.
        const TimedVertex crossing = a.time < b.time ? Crossing(a, b, time) : Crossing(b, a, time);
        before.push_back(crossing);
        // A later end exactly on the cut is in after already, and the crossing would double it.
        // Times 0, 1, 1 cut at 1 leave two vertices after, which AddBand skips.
        if (std::max(a.time, b.time) > time) after.push_back(crossing);
    }
    polygon = std::move(after);
    return before;
}

/// Adds a polygon that lies between two keys.
void AddBand(Geometry& to, const Polygon& polygon, const Gradient::Key& from, const Gradient::Key& until) {
    if (polygon.size() < 3) return;
    const size_t first = to.vertices.size();
    for (auto [vertex, time] : polygon) {
        // Before the first key both keys are the same one, and t stays 0 for its plain colour.
        const float t = until.time > from.time ? (time - from.time) / (until.time - from.time) : 0;
        vertex.color = vertex.color * Lerp(from.value, until.value, t);
        to.vertices.push_back(vertex);
    }
    AddFan(to, first);
}

}  // namespace

uint32_t Surface::Add(Vec3 position, Vec3 normal, Vec2 uv, float outwardness) {
    geometry.vertices.push_back({.position = position, .normal = Normalized(normal), .uv = uv});
    outward.push_back(outwardness);
    return static_cast<uint32_t>(outward.size() - 1);
}

void Surface::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& vertices = geometry.vertices;
    const Vec3 face = FaceNormal(geometry, a, b, c);
    const float longest = std::max(glm::distance(vertices[a].position, vertices[b].position),
                                   glm::distance(vertices[a].position, vertices[c].position));
    // Measured against the longer edge from a, so that the limit holds at any scale: with an edge
    // of 1, a sliver up to a millionth high is dropped.
    if (glm::length(face) <= longest * longest * 1e-6f) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

void Surface::JoinRows(size_t rows, size_t columns) {
    // With 20 vertices, 3 rows of 4 start at 8; fewer than 12 would wrap round. The last column is
    // not joined to the first, so a closed ring must repeat its first vertex.
    const size_t first = outward.size() - rows * columns;
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            const auto here = static_cast<uint32_t>(first + row * columns + column);
            const auto above = static_cast<uint32_t>(here + columns);
            Triangle(here, above, above + 1);
            Triangle(here, above + 1, here + 1);
        }
    }
}

Bounds BoundsOf(const Geometry& geometry) {
    if (geometry.vertices.empty()) return {};
    Vec3 min = geometry.vertices[0].position, max = min;
    for (const MeshVertex& vertex : geometry.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

void Append(Geometry& to, const Geometry& from, const Mat4& pose, Color tint) {
    const float volume = glm::determinant(glm::mat3(pose));
    if (volume == 0) return;
    const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));
    const auto first = static_cast<uint32_t>(to.vertices.size());
    for (const MeshVertex& vertex : from.vertices) {
        to.vertices.push_back({pose * Vec4(vertex.position, 1), Normalized(normalPose * vertex.normal),
                               vertex.glow, vertex.uv, vertex.color * tint});
    }
    // A mirroring pose turns triangles inside out, so the indices are read backwards: 0 1 2 3 4 5
    // becomes 5 4 3 2 1 0.
    const size_t count = from.indices.size();
    for (size_t i = 0; i < count; ++i)
        to.indices.push_back(first + from.indices[volume < 0 ? count - 1 - i : i]);
}

Geometry Faceted(const Geometry& geometry) {
    Geometry faceted;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const uint32_t* corners = &geometry.indices[i];
        const Vec3 normal = Normalized(FaceNormal(geometry, corners[0], corners[1], corners[2]));
        for (int corner = 0; corner < 3; ++corner)
            faceted.vertices.emplace_back(geometry.vertices[corners[corner]]).normal = normal;
        AddFan(faceted, i);
    }
    return faceted;
}

Geometry Painted(const Geometry& geometry, std::span<const float> times, const Gradient& gradient) {
    const auto& keys = gradient.Keys();
    Geometry painted;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        Polygon rest;
        for (const uint32_t index : std::span(geometry.indices).subspan(i, 3))
            rest.push_back({geometry.vertices[index], times[index]});
        // Keys must rise in time, for each cut takes from what the last one left. With keys at 0
        // and 1, a triangle from 0.5 to 1.5 is cut once, at 1, and the rest takes the last colour.
        for (size_t key = 0; key < keys.size(); ++key)
            AddBand(painted, CutOff(rest, keys[key].time), keys[key ? key - 1 : 0], keys[key]);
        AddBand(painted, rest, keys.back(), keys.back());
    }
    return painted;
}

}  // namespace engine::shapes
