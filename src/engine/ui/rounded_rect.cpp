#include "engine/ui/rounded_rect.h"

#include <glm/gtc/constants.hpp>

#include "engine/ui/rect_math.h"

namespace engine {

namespace {

constexpr int SOFT_EDGE_STEPS = 5;
constexpr int MAX_CORNER_SEGMENTS = 32;

/// One outline of the shape, some way inside its edge.
struct Ring {
    float inset;
    float opacity;
};

/// From the outside in.
std::vector<Ring> RingsOf(float stroke, float fade, int steps) {
    std::vector<Ring> rings;
    const auto addEdge = [&](float inset, float from, float to) {
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            rings.push_back({inset + (t - 0.5f) * fade, Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t))});
        }
    };
    addEdge(0, 0, 1);
    if (stroke > 0) addEdge(std::max(stroke, fade), 1, 0);
    return rings;
}

/// Adds the points of one outline, anticlockwise from the right end of the top right corner.
void AddOutline(VertexHelper& mesh, const Rect& rect, float radius, float inset, int segments, Color color) {
    const float ringRadius = std::max(radius - inset, 0.0f);
    const Vec2 toCornerCenter = glm::max(rect.Size() * 0.5f - inset - ringRadius, 0.0f);
    const std::array quadrants{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = rect.Center() + toCornerCenter * quadrants[corner];
        for (int i = 0; i <= segments; ++i) {
            const float angle = (corner + static_cast<float>(i) / segments) * glm::half_pi<float>();
            const Vec2 point = center + Vec2(std::cos(angle), std::sin(angle)) * ringRadius;
            const Vec2 fraction = (point - rect.Min()) / rect.Size();
            mesh.AddVertex({point, {fraction.x, 1 - fraction.y}, color});
        }
    }
}

}  // namespace

void RoundedRect::AddTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const {
    if (!HasArea(rect)) return;
    const float pixel = 1 / pixelsPerUnit;
    const float fade = std::max(softness, pixel);
    const float corner = std::min(std::max(radius, fade / 2), std::min(rect.width, rect.height) / 2);
    // This many keep the chords within a third of a pixel of the arc.
    const int segments =
        std::min(static_cast<int>(std::sqrt(corner * pixelsPerUnit)) + 2, MAX_CORNER_SEGMENTS);
    const int count = 4 * (segments + 1);

    int outer = -1;
    for (const Ring& ring : RingsOf(stroke, fade, softness > 2 * pixel ? SOFT_EDGE_STEPS : 1)) {
        const int inner = mesh.VertexCount();
        AddOutline(mesh, rect, corner, ring.inset, segments, color.WithAlpha(color.a * ring.opacity));
        for (int i = 0; outer >= 0 && i < count; ++i)
            mesh.AddQuad(outer + i, outer + (i + 1) % count, inner + (i + 1) % count, inner + i);
        outer = inner;
    }
    if (stroke > 0) return;
    // Strips from side to side: a software rasteriser takes them faster than a fan of long splinters.
    for (int i = 0; i + 1 < count / 2; ++i) {
        const auto right = [&](int n) { return outer + (count + segments - n) % count; };
        const auto left = [&](int n) { return outer + segments + 1 + n; };
        mesh.AddQuad(left(i), right(i), right(i + 1), left(i + 1));
    }
}

}  // namespace engine
