#include "zelkan/ui/ui_gradient.h"

#include <cmath>

namespace zelkan::ui {

using namespace engine;

REGISTER_COMPONENT(UIGradient);

namespace {

Color ToEightBits(Color color) {
    const auto channel = [](float value) { return std::round(Clamp01(value) * 255) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void UIGradient::Describe(Fields& fields) {
    fields("_gradientType", _gradientType);
    fields("_blendMode", _blendMode);
    fields("_offset", _offset);
    fields("_effectGradient", _effectGradient);
}

Color UIGradient::BlendColor(Color colorA, Color colorB) const {
    switch (_blendMode) {
        case Blend::Add: return colorA + colorB;
        case Blend::Multiply: return colorA * colorB;
        default: return colorB;
    }
}

void UIGradient::ModifyMesh(VertexHelper& helper) {
    if (!IsActiveAndEnabled() || helper.VertexCount() == 0) return;
    if (_gradientType != Type::Horizontal && _gradientType != Type::Vertical) return;

    const int axis = _gradientType == Type::Horizontal ? 0 : 1;
    const Rect bounds = helper.Bounds();
    const float min = bounds.Min()[axis], extent = bounds.Size()[axis];
    for (UIVertex& vertex : helper.Vertices()) {
        const float across = extent > 0 ? (vertex.position[axis] - min) / extent : 0;
        vertex.color =
            ToEightBits(BlendColor(vertex.color, _effectGradient.Evaluate(Clamp01(across - _offset))));
    }
}

}  // namespace zelkan::ui
