#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Texture;

/// Something that a canvas draws in a rectangle and that the pointer can hit. Its mesh is made when it is
/// first drawn, and again only after it changes. Every graphic obeys the masks above it.
class Graphic : public UIComponent, public IRectListener {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Whether it stops the pointer.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool target) { _isRaycastTarget = target; }

    /// Has the mesh made again before it is next drawn.
    virtual void SetVerticesDirty() { _isMeshStale = true; }
    /// With the mesh effects applied. `pixelsPerUnit` sets the width of anti-aliased edges.
    const VertexHelper& BuiltMesh(float pixelsPerUnit = 1);

    bool IsHitBy(Vec2 screenPoint) const override;
    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetVerticesDirty(); }
    void OnRectChanged() override { SetVerticesDirty(); }

protected:
    /// Fills an empty mesh; by default with one quad in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// Null draws plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    virtual bool IsAdditive() const { return false; }
    /// Whether the mesh that `OnPopulateMesh` makes covers the whole of the rectangle.
    virtual bool FillsItsRect() const { return false; }

    /// What the mesh is being made for.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Gives whether any applied.
    bool ApplyEffects(VertexHelper& mesh) const;
    /// Whether any would apply, as they do to the mesh after `OnPopulateMesh`.
    bool HasEffects() const;

private:
    Color _color;
    bool _isRaycastTarget = true;
    float _hitPadding = 0;

    VertexHelper _mesh;
    Rect _meshBounds;
    float _pixelsPerUnit = 1;
    bool _isMeshStale = true;
    bool _isMeshAffected = false;  ///< By mesh effects.
};

}  // namespace engine
