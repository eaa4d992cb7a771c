#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras draw while it is enabled. An override of `OnEnable` or `OnDisable` calls this
/// class's.
class Renderer : public Component {
public:
    /// With none, each kind of renderer has a plain one of its own.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Multiplies the material's colour for this renderer alone. Its alpha fades opaque materials too.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// The box round what it draws, in the world. Also right for an inactive object or a template.
    virtual Bounds GetBounds() const = 0;

    /// Adds what it draws to a camera's list.
    virtual void Submit(DrawList& list) const = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    std::shared_ptr<Material> _material;
    Color _tint;
    size_t _sceneIndex = 0;
};

}  // namespace engine
