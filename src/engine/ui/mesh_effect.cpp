/*
 * Rewrites a graphic's mesh so that tinted, shifted copies of it come before the original, which
 * is therefore drawn over them. Any change to an effect marks the graphic's vertices dirty.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Outline);

void MeshEffect::SetGraphicDirty() const {
    if (auto* graphic = Owner().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::Describe(Fields& fields) {
    fields("color", _color);
    fields("distance", _distance);
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
    AddCopiesBehind(mesh, std::array{Vec2(1)});
}

void Shadow::AddCopiesBehind(VertexHelper& mesh, std::span<const Vec2> directions) const {
    const VertexHelper original = std::exchange(mesh, {});
    for (const Vec2& direction : directions) {
        mesh.Append(original);
        // The copy just appended sits at the end, so earlier copies are not shifted twice.
        for (UIVertex& vertex : mesh.Vertices().last(original.VertexCount())) {
            vertex.position += _distance * direction;
            // Alphas multiply: 0.5 over a vertex of 0.5 gives 0.25.
            vertex.color = _color.WithAlpha(_color.a * vertex.color.a);
        }
    }
    mesh.Append(original);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    AddCopiesBehind(mesh, std::array{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)});
}

}  // namespace engine
