#pragma once

#include "engine/scene/component.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

/// Changes the mesh of the graphic on the same object each time that is made. Effects apply in the order of
/// the components.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

    void OnFieldsChanged() override { SetGraphicDirty(); }

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
    void SetGraphicDirty() const;
};

/// Puts a shifted, one-coloured copy of the graphic behind it.
class Shadow : public MeshEffect {
public:
    void ModifyMesh(VertexHelper& mesh) override;
    void Describe(Fields& fields) override;

protected:
    /// Adds one copy for each direction, by which the distance is multiplied.
    void AddCopiesBehind(VertexHelper& mesh, std::span<const Vec2> directions) const;

    Vec2 _distance{0, -4};

private:
    Color _color{0, 0, 0, 0.5f};
};

/// Puts four such copies behind it, one towards each corner. Text has a better outline of its own.
class Outline : public Shadow {
public:
    Outline() { _distance = Vec2(2); }

    void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace engine
