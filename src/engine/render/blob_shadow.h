#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A soft disc on the ground plane right below its target. It shrinks and fades as the target rises, and is
/// gone once the target has sunk below the ground.
class BlobShadow : public Renderer {
public:
    /// With none it follows its own object.
    void SetTarget(GameObject* target) { _target = target; }
    /// In the world.
    void SetGroundY(float y) { _groundY = y; }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    const GameObject& Target() const { return _target ? *_target : Owner(); }
    /// From 1 on the ground to `_farScale` at `_height`.
    float Scale() const;

    Ref<GameObject> _target;
    float _groundY = 0;
    float _size = 1;
    float _height = 4;
    float _farScale = 0.5f;
    Color _color = BLACK.WithAlpha(0.45f);
};

}  // namespace engine
