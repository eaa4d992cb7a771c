/*
 * Builds and cuts the triangles of a graphic in one list of vertices and one of indices. The quad
 * and slice methods come down to AddVertex and AddTriangle; positions count upwards while texture
 * coordinates count from the top. Append and Clip must keep the indices in step with the vertices,
 * since a triangle knows its corners only by their place in the list.
 */
#include "engine/ui/vertex_helper.h"

#include <utility>

namespace engine {

namespace {

UIVertex Between(const UIVertex& a, const UIVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

Rect VertexHelper::Bounds() const {
    if (_vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when all vertices lie away from
    // it.
    Vec2 min = _vertices[0].position, max = min;
    for (const UIVertex& vertex : _vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

int VertexHelper::AddVertex(const UIVertex& vertex) {
    _vertices.push_back(vertex);
    return VertexCount() - 1;
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) _indices.push_back(index);
}

void VertexHelper::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void VertexHelper::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 min = rect.Min(), max = rect.Max();
    // The corners go bottom left, top left, top right, bottom right; the bottom ones take the
    // larger v, as v grows downwards.
    const int first = AddVertex({min, {uv.x, uv.Max().y}, color});
    AddVertex({{min.x, max.y}, uv.Min(), color});
    AddVertex({max, {uv.Max().x, uv.y}, color});
    AddVertex({{max.x, min.y}, uv.Max(), color});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void VertexHelper::AddQuadOfShares(const Rect& rect, Vec2 from, Vec2 to, Color color) {
    // Flipping swaps the ends too: shares 0.25 to 1 from the bottom become v 0 to 0.75 from the
    // top.
    AddQuad(rect, Rect::FromCorners({from.x, 1 - to.y}, {to.x, 1 - from.y}), color);
}

void VertexHelper::AddSlices(const std::array<Vec2, 4>& points, const std::array<Vec2, 4>& fractions,
                             Color color, bool isHollow) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && isHollow) continue;
            AddQuadOfShares(Rect::FromCorners({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}),
                            {fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y},
                            color);
        }
    }
}

void VertexHelper::Append(const VertexHelper& other) {
    // Has to come before the vertices are added, as VertexCount() is the offset: appended to 4
    // vertices, index 2 becomes 6.
    for (const uint32_t index : other._indices) _indices.push_back(index + VertexCount());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void VertexHelper::Clip(Vec2 point, Vec2 normal) {
    // Takes the old mesh out and refills this one, so triangles that shared vertices no longer do
    // afterwards.
    const VertexHelper whole = std::exchange(*this, {});
    for (size_t triangle = 0; triangle < whole._indices.size(); triangle += 3) {
        const int first = VertexCount();
        for (int corner = 0; corner < 3; ++corner) {
            const UIVertex& from = whole._vertices[whole._indices[triangle + corner]];
            const UIVertex& to = whole._vertices[whole._indices[triangle + (corner + 1) % 3]];
            const float a = glm::dot(from.position - point, normal),
                        b = glm::dot(to.position - point, normal);
            if (a > 0) AddVertex(from);
            // Distances 3 and -1 cut the edge at 3 / 4 of its length. The two sides differ here,
            // so a - b is never zero; a corner on the line counts as behind it.
            if ((a > 0) != (b > 0)) AddVertex(Between(from, to, a / (a - b)));
        }
        // Up to four corners are left, fanned out from the first: 0, 1, 2 and 0, 2, 3. With none
        // left, nothing is added.
        for (int last = first + 2; last < VertexCount(); ++last) AddTriangle(first, last - 1, last);
    }
}

}  // namespace engine
