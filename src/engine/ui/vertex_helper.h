#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct UIVertex {
    Vec2 position;  ///< In the graphic's own space.
    Vec2 uv;
    Color color;
};

/// The triangles of one graphic, while they are being made or changed.
class VertexHelper {
public:
    std::span<UIVertex> Vertices() { return _vertices; }
    std::span<const UIVertex> Vertices() const { return _vertices; }
    /// Three to a triangle.
    std::span<const uint32_t> Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    bool IsEmpty() const { return _indices.empty(); }
    /// The box around the vertices.
    Rect Bounds() const;

    void Clear();
    /// Gives the new vertex's index.
    int AddVertex(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    /// Two triangles between four vertices that go round the quad.
    void AddQuad(int a, int b, int c, int d);
    /// `uv` counts from the top left of the texture. Adds nothing for a rectangle without area.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    /// The same with the texture between the shares `from` and `to` of it, which count from its bottom left.
    void AddQuadOfShares(const Rect& rect, Vec2 from, Vec2 to, Color color);
    /// Nine quads between four columns and four rows of `points`, from the bottom left, each showing the
    /// texture between the same of `fractions`, which count from its bottom left; without the middle one
    /// when `isHollow`.
    void AddSlices(const std::array<Vec2, 4>& points, const std::array<Vec2, 4>& fractions, Color color,
                   bool isHollow);
    void Append(const VertexHelper& other);

    /// Cuts away what lies behind the line through `point`; `normal` points to the side that stays.
    void Clip(Vec2 point, Vec2 normal);

private:
    std::vector<UIVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
