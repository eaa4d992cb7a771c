/*
 * Makes the point lists that solid and flat shapes grow from, and cuts polygons into triangles.
 * Arcs are the base of rounded rectangles, while polylines work out normals from their edges. The
 * signed turn of three points underlies both the area and the triangulation, and its sign tells
 * anticlockwise from clockwise.
 */
#include "engine/render/shapes/outline.h"

#include <algorithm>
#include <numeric>

#include "engine/core/value.h"

namespace engine::shapes {

namespace {

/// The cosine of the sharpest bend that is still shaded smoothly: 40 degrees.
constexpr float SMOOTH_BEND = 0.766f;

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Exact at the quarter turns, so that seams close and poles meet.
Vec2 Direction(float degrees) {
    const double angle = glm::radians(static_cast<double>(degrees));
    // In floating point the cosine of 90 degrees is about 6e-17, and this makes it 0.
    const auto snapped = [](double value) { return std::abs(value) < 1e-9 ? 0 : value; };
    return {snapped(std::cos(angle)), snapped(std::sin(angle))};
}

}  // namespace

void AddArc(Outline& outline, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = Direction(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        // An ellipse's normal leans towards its shorter radius, hence the division. A circle needs
        // none, and a radius of zero must not be divided by.
        const bool isRound = radii.x == radii.y || radii.x * radii.y == 0;
        outline.push_back(
            {center + direction * radii, isRound ? direction : glm::normalize(direction / radii)});
    }
}

Outline RoundedRectangle(Vec2 halfSize, float radius, int steps) {
    // The floor keeps the corner centres off the axes even when the radius takes up the whole half
    // size.
    const Vec2 corner = glm::max(halfSize - radius, 1e-4f);
    Outline outline;
    float angle = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        AddArc(outline, corner * side, Vec2(radius), angle, angle + 90, steps);
        angle += 90;
    }
    // The first point is repeated to close the line, which makes 4 * (steps + 1) + 1 points
    // whatever the radius.
    outline.push_back(outline.front());
    return outline;
}

Outline Polyline(std::span<const Vec2> points, bool isClosed) {
    const size_t count = points.size();
    // An open line needs at least two points, since the subtraction is unsigned.
    const size_t edges = isClosed ? count : count - 1;
    const auto normalOf = [&](size_t edge) {
        const Vec2 along = points[(edge + 1) % count] - points[edge];
        if (along == Vec2()) throw DataError("a point is repeated");
        return glm::normalize(Vec2(along.y, -along.x));
    };
    const auto blended = [](Vec2 own, Vec2 neighbour) {
        return glm::dot(own, neighbour) > SMOOTH_BEND ? glm::normalize(own + neighbour) : own;
    };

    Outline outline;
    for (size_t edge = 0; edge < edges; ++edge) {
        const Vec2 own = normalOf(edge);
        const Vec2 before = isClosed || edge > 0 ? normalOf((edge + edges - 1) % edges) : own;
        const Vec2 after = isClosed || edge + 1 < edges ? normalOf((edge + 1) % edges) : own;
        // Each edge adds both its ends, so a bend has two points that can hold different normals:
        // a closed square gives 8. Where the bend is gentle, both get the same blend.
        outline.push_back({points[edge], blended(own, before)});
        outline.push_back({points[(edge + 1) % count], blended(own, after)});
    }
    return outline;
}

float SignedArea(std::span<const Vec2> points) {
    float area = 0;
    // A fan from the first point; where the polygon is hollow, triangles of opposite sign cancel
    // the excess.
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    return area;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> points) {
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        // The size is added before 1 is taken away, so that index 0 wraps to the last without
        // going below zero.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<uint32_t, 3> corner) {
        const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
        const auto isInside = [&](uint32_t index) {
            const Vec2 p = points[index];
            // Corners are left out by position, so a second point in the same place does not block
            // the ear.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // A corner on a straight line counts as an ear and is cut off as an empty triangle.
        return Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside));
    };

    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        // With no ear left the loop could not shrink the polygon any further. Otherwise n points
        // give n - 2 triangles.
        if (ear == left.size()) throw DataError("the outline crosses itself");
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace engine::shapes
