/*
 * Keeps the enabled environments listed in the render scene and looks up the atmosphere that
 * applies to the active scene. The lookup runs afresh on each call, so switching scenes or
 * toggling a component needs no notification.
 */
#include "engine/render/environment.h"

#include "engine/render/render_scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

REGISTER_COMPONENT(Environment);

const Atmosphere& Environment::Current() {
    static const Atmosphere neutral;
    const Atmosphere* current = &neutral;
    // Goes through the whole list without stopping, since enabling appends and the last match must
    // win. The result refers into the component itself, so it must not be kept beyond that
    // component's life.
    for (const Environment* environment : RenderScene::Get().environments) {
        if (environment->Owner().GetScene() == &SceneManager::Get().ActiveScene())
            current = &environment->atmosphere;
    }
    return *current;
}

void Environment::Describe(Fields& fields) {
    fields("sunDirection", atmosphere.sunDirection);
    fields("sunColor", atmosphere.sunColor);
    fields("ambientAbove", atmosphere.ambientAbove);
    fields("ambientBelow", atmosphere.ambientBelow);
    fields("fogColor", atmosphere.fogColor);
    fields("fogStart", atmosphere.fogStart);
    fields("fogEnd", atmosphere.fogEnd);
    fields("sky", atmosphere.sky);
}

void Environment::OnEnable() {
    RenderScene::Get().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderScene::Get().environments, this);
}

}  // namespace engine
