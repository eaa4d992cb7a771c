/*
 * Draws one flat quad on the ground plane under the target, sized and faded by the target's height
 * above it. `Scale` drives both: the bounds take their radius from it, and `Submit` builds the
 * quad from those bounds.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/plain_materials.h"

namespace engine {

REGISTER_COMPONENT(BlobShadow);

namespace {

/// Keeps the shadow from flickering in a surface that lies exactly on the ground plane.
constexpr float LIFT = 0.01f;

}  // namespace

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("target", _target);
    fields("groundY", _groundY);
    fields("size", _size);
    fields("height", _height);
    fields("farScale", _farScale);
    fields("color", _color);
}

// With the defaults, a target 2 above the ground is halfway to `_height` and gets Lerp(1, 0.5,
// 0.5) = 0.75. Comparing before dividing keeps a `_height` of 0 from giving 0 / 0.
float BlobShadow::Scale() const {
    const float above = Target().Position().y - _groundY;
    return above < -LIFT ? 0 : Lerp(1.0f, _farScale, above < _height ? Clamp01(above / _height) : 1);
}

Bounds BlobShadow::GetBounds() const {
    const Vec3 position = Target().Position();
    const float radius = _size * Scale() / 2;
    return {{position.x, _groundY + LIFT, position.z}, {radius, 0, radius}};
}

// A scale of 0 makes a quad without size, which `AddQuad` drops. At a scale of 0.75 the alpha is
// multiplied by 0.875.
void BlobShadow::Submit(DrawList& list) const {
    if (!Target().IsActiveInHierarchy()) return;
    const Bounds disc = GetBounds();
    const Color color = _color * Tint();
    list.BeginQuads(SharedMaterial() ? *SharedMaterial() : plain_materials::Blob(), disc.center);
    list.AddQuad(disc.center, RIGHT * disc.extents.x, FORWARD * disc.extents.z,
                 color.WithAlpha(color.a * (1 + Scale()) / 2));
}

}  // namespace engine
