/*
 * Enters a renderer in the scene's list when it is enabled and takes it out when it is disabled.
 */
#include "engine/render/renderer.h"

#include "engine/core/fields.h"
#include "engine/render/render_scene.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    fields("material", _material);
    fields("tint", _tint);
}

void Renderer::OnEnable() {
    RenderScene::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Get().Remove(*this);
}

}  // namespace engine
