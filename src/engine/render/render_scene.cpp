/*
 * Keeps the enabled renderers in one unordered list in which each knows its own index, so that
 * leaving needs no search.
 */
#include "engine/render/render_scene.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

RenderScene& RenderScene::Get() {
    return World::Get<RenderScene>();
}

void RenderScene::Add(Renderer& renderer) {
    renderer._sceneIndex = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer fills the gap and takes over its index. If the leaving one is itself last,
    // only the pop has an effect.
    Renderer* last = _renderers.back();
    last->_sceneIndex = renderer._sceneIndex;
    _renderers[last->_sceneIndex] = last;
    _renderers.pop_back();
}

}  // namespace engine
