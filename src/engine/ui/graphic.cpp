/*
 * Builds, caches and draws the mesh of a UI element. Draw asks BuiltMesh for the mesh, which is
 * made anew only when it is stale or the scale has changed: OnPopulateMesh fills it, then the
 * enabled effects of the same object alter it in component order. The bounds and the note of
 * whether an effect ran are kept with it for the drawing that follows.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/mesh_effect.h"
#include "engine/ui/painter.h"

namespace engine {

namespace {

/// Calls `visit` with each of the object's mesh effects that is enabled, in their order.
template <class Visit>
void ForEachEffect(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsEnabled()) visit(*effect);
    }
}

}  // namespace

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _isRaycastTarget);
    fields("hitPadding", _hitPadding);
}

void Graphic::SetColor(Color color) {
    // The colour is baked into the vertices, so a change needs a new mesh; setting the same colour
    // again costs nothing.
    if (std::exchange(_color, color) != color) SetVerticesDirty();
}

bool Graphic::IsHitBy(Vec2 screenPoint) const {
    return _isRaycastTarget && GetRectTransform().ContainsScreenPoint(screenPoint, _hitPadding);
}

const VertexHelper& Graphic::BuiltMesh(float pixelsPerUnit) {
    if (_isMeshStale || pixelsPerUnit != _pixelsPerUnit) {
        _pixelsPerUnit = pixelsPerUnit;
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        _isMeshAffected = ApplyEffects(_mesh);
        // Measured after the effects, which may move or add vertices; earlier bounds could make
        // Draw skip something that shows.
        _meshBounds = _mesh.Bounds();
        _isMeshStale = false;
    }
    return _mesh;
}

void Graphic::Draw(Painter& painter) {
    // A fully transparent graphic returns before its mesh is built.
    if (_color.a <= 0) return;
    const VertexHelper& mesh = BuiltMesh(painter.PixelsPerUnit());
    if (!painter.Shows(_meshBounds)) return;
    // The claim to fill the rectangle holds only for the mesh as populated, so it is withdrawn
    // once an effect has run, whatever that effect did.
    painter.DrawMesh(mesh, {.texture = MainTexture(),
                            .isAdditive = IsAdditive(),
                            .fillsItsRect = FillsItsRect() && !_isMeshAffected});
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, _color);
}

bool Graphic::ApplyEffects(VertexHelper& mesh) const {
    bool isAffected = false;
    ForEachEffect(Owner(), [&](MeshEffect& effect) {
        effect.ModifyMesh(mesh);
        isAffected = true;
    });
    return isAffected;
}

bool Graphic::HasEffects() const {
    bool hasEffects = false;
    ForEachEffect(Owner(), [&](const MeshEffect&) { hasEffects = true; });
    return hasEffects;
}

}  // namespace engine
