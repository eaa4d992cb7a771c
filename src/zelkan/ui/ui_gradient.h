#pragma once

#include "engine/core/curve.h"
#include "engine/ui/mesh_effect.h"

namespace zelkan::ui {

/// Colours the vertices of a graphic from a gradient across its width or its height. A setter takes effect
/// when the graphic's mesh is next made.
class UIGradient : public engine::MeshEffect {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type type) { _gradientType = type; }

    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend mode) { _blendMode = mode; }

    /// Shifts the gradient right or up, as a fraction of the graphic.
    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }

    const engine::Gradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(engine::Gradient gradient) { _effectGradient = std::move(gradient); }

    /// The graphic's colour `colorA` under the gradient's `colorB`.
    engine::Color BlendColor(engine::Color colorA, engine::Color colorB) const;

    void ModifyMesh(engine::VertexHelper& helper) override;
    void Describe(engine::Fields& fields) override;

private:
    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0;
    engine::Gradient _effectGradient{{{0, engine::BLACK}, {1, engine::WHITE}}};
};

}  // namespace zelkan::ui
