/*
 * Builds each fallback material on the first call for it and returns the same object from then on.
 * The transparent ones share one helper, which turns lighting off and sets the blending, the order
 * and the texture.
 */
#include "engine/render/plain_materials.h"

namespace engine::plain_materials {

namespace {

Material Transparent(BlendMode blend, int order, std::shared_ptr<Texture> texture) {
    Material material;
    material.lit = false;
    material.blend = blend;
    material.order = order;
    material.texture = std::move(texture);
    return material;
}

}  // namespace

const Material& Surface() {
    static const Material material;
    return material;
}

const Material& Glow() {
    static const Material material =
        Transparent(BlendMode::Additive, 0,
                    Texture::Spot(AnimationCurve({{0.15f, 1}, {0.4f, 0.4f}, {0.7f, 0.1f}, {1, 0}})));
    return material;
}

const Material& Blob() {
    static const Material material =
        Transparent(BlendMode::Alpha, -1,
                    Texture::Spot(AnimationCurve({{0.45f, 1}, {0.6f, 0.85f}, {0.85f, 0.2f}, {1, 0}})));
    return material;
}

const Material& Line() {
    // Built in a lambda because two more flags must be changed before the material becomes const.
    static const Material material = [] {
        Material line = Transparent(BlendMode::Alpha, 1000, nullptr);
        line.depthTest = line.fog = false;
        return line;
    }();
    return material;
}

}  // namespace engine::plain_materials
