#include "engine/ui/rounded_rect.h"

#include <fmt/format.h>

#include <glm/gtc/constants.hpp>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_math.h"

namespace engine {

namespace {

constexpr int SOFT_EDGE_STEPS = 5;
constexpr int MAX_CORNER_SEGMENTS = 32;
/// Larger corners keep their rings, so that no picture of an edge takes much of an atlas page.
constexpr int MAX_SLICE_PIXELS = 128;

/// A fade this wide takes several rings.
bool IsSoft(float fade, float pixel) {
    return fade > 2 * pixel;
}

float CornerOf(const RoundedRect& shape, float fade) {
    return std::min(std::max(shape.radius, fade / 2), std::min(shape.rect.width, shape.rect.height) / 2);
}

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

/// An edge in pixels, which is all that its picture depends on.
struct Edge {
    float corner;
    float fade;
    float innerEdge;  ///< How far inside the edge a stroke fades out again; 0 without a stroke.
    bool isSoft;      ///< The fade is smooth, as the rings of a soft edge make it, and not straight.

    /// Beyond this far inside the edge, the opacity changes across the sides alone. A stroke's slices end a
    /// pixel past its fade, so that the hollow middle meets nothing but clear pixels.
    float Inside() const { return std::max(corner, innerEdge > 0 ? innerEdge + fade / 2 + 1 : fade / 2); }
    /// The side of a corner's slice, in whole pixels: from `Inside` out past the fade, and a clear pixel
    /// more, so that the slices' own edge shows nothing even when they are turned.
    int Slice() const { return static_cast<int>(std::ceil(Inside() + fade / 2 + 1)); }

    /// The opacity at this depth inside the edge, negative outside it, which the rings follow.
    float OpacityAt(float depth) const {
        const auto rise = [this](float t) {
            return isSoft ? glm::smoothstep(0.0f, 1.0f, t) : glm::clamp(t, 0.0f, 1.0f);
        };
        const float opacity = rise(depth / fade + 0.5f);
        return innerEdge > 0 ? opacity * (1 - rise((depth - innerEdge) / fade + 0.5f)) : opacity;
    }
};

/// Four corner slices and two pixels of each side between them, as opacities.
std::vector<uint8_t> CoverageOf(const Edge& edge) {
    const int side = 2 * edge.Slice() + 2;
    const Vec2 toCornerCenter(1 + edge.Inside() - edge.corner);
    std::vector<uint8_t> coverage(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCornerCenter = glm::abs(Vec2(x, y) + 0.5f - float(side) / 2) - toCornerCenter;
            const float outside = glm::length(glm::max(fromCornerCenter, 0.0f)) +
                                  std::min(std::max(fromCornerCenter.x, fromCornerCenter.y), 0.0f) -
                                  edge.corner;
            coverage[size_t(y) * side + x] =
                static_cast<uint8_t>(std::lround(edge.OpacityAt(-outside) * 255));
        }
    }
    return coverage;
}

}  // namespace

std::shared_ptr<const Texture> RoundedRect::AddSlicesTo(VertexHelper& mesh, Color color,
                                                        float pixelsPerUnit) const {
    const float pixel = 1 / pixelsPerUnit;
    const float fade = std::max(softness, pixel);
    if (!HasArea(rect)) return nullptr;
    const Edge edge{.corner = CornerOf(*this, fade) * pixelsPerUnit,
                    .fade = fade * pixelsPerUnit,
                    .innerEdge = stroke > 0 ? std::max(stroke, fade) * pixelsPerUnit : 0,
                    .isSoft = IsSoft(fade, pixel)};
    const float inside = edge.Inside() * pixel;
    // A pill's corners meet; the tolerance keeps them sliced in spite of rounding.
    if (std::min(rect.width, rect.height) < 2 * inside - pixel / 4) return nullptr;
    const int slice = edge.Slice();
    if (slice > MAX_SLICE_PIXELS) return nullptr;

    const int side = 2 * slice + 2;
    const std::string name =
        fmt::format("edge {} {} {} {}", edge.corner, edge.fade, edge.innerEdge, edge.isSoft);
    const GlyphAtlas::Entry picture =
        GlyphAtlas::Get().FindPicture(name, Vec2Int(side), [&edge] { return CoverageOf(edge); });
    if (!picture.page) return nullptr;

    const Vec2 reach(static_cast<float>(slice) * pixel);
    const Rect whole = Grown(rect, reach - inside);
    // The picture's place on the page, counted from its bottom left as the slices count.
    const Vec2 from(picture.uv.x, 1 - picture.uv.Max().y);
    const auto onPage = [&](Vec2 share) { return from + picture.uv.Size() * share; };
    const Vec2 cut(static_cast<float>(slice) / static_cast<float>(side));
    if (edge.innerEdge <= 0) {
        mesh.AddSlices({whole.Min(), whole.Min() + reach, whole.Max() - reach, whole.Max()},
                       {onPage(Vec2(0)), onPage(cut), onPage(1.0f - cut), onPage(Vec2(1))}, color, false);
        return picture.page;
    }

    // A stroke's sides reach in only as far as its inner fade, and a clear pixel, where its corners reach
    // their whole slice: what lies further in is clear.
    const auto addPart = [&](Vec2 min, Vec2 max, Vec2 shareMin, Vec2 shareMax) {
        mesh.AddQuadOfShares(Rect::FromCorners(min, max), onPage(shareMin), onPage(shareMax), color);
    };
    const float band =
        std::min(std::ceil(static_cast<float>(slice) - edge.Inside() + edge.innerEdge + edge.fade / 2 + 1),
                 static_cast<float>(slice));
    const Vec2 depth(band * pixel), depthShare(band / static_cast<float>(side));
    const Vec2 min = whole.Min(), max = whole.Max();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 near = min + (max - reach - min) * corner;
        const Vec2 share = corner * (1.0f - cut);
        addPart(near, near + reach, share, share + cut);
    }
    addPart({min.x + reach.x, min.y}, {max.x - reach.x, min.y + depth.y}, {cut.x, 0},
            {1 - cut.x, depthShare.y});
    addPart({min.x + reach.x, max.y - depth.y}, {max.x - reach.x, max.y}, {cut.x, 1 - depthShare.y},
            {1 - cut.x, 1});
    addPart({min.x, min.y + reach.y}, {min.x + depth.x, max.y - reach.y}, {0, cut.y},
            {depthShare.x, 1 - cut.y});
    addPart({max.x - depth.x, min.y + reach.y}, {max.x, max.y - reach.y}, {1 - depthShare.x, cut.y},
            {1, 1 - cut.y});
    return picture.page;
}

void RoundedRect::AddTo(VertexHelper& mesh, Color color, float pixelsPerUnit) const {
    if (!HasArea(rect)) return;
    const float pixel = 1 / pixelsPerUnit;
    const float fade = std::max(softness, pixel);
    const float corner = CornerOf(*this, fade);
    // This many keep the chords within a third of a pixel of the arc.
    const int segments =
        std::min(static_cast<int>(std::sqrt(corner * pixelsPerUnit)) + 2, MAX_CORNER_SEGMENTS);
    const int count = 4 * (segments + 1);

    int outer = -1;
    for (const Ring& ring : RingsOf(stroke, fade, IsSoft(fade, pixel) ? SOFT_EDGE_STEPS : 1)) {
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
