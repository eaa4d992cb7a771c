#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace game::gameplay {

/// Plays a particle effect from its beginning, whatever it was doing. Null is fine.
inline void ReplayEffect(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Owner().SetActive(false);
    effect->Owner().SetActive(true);
    effect->Play();
}

/// The T on the child at `path`; null when either is missing.
template <class T>
T* FindComponent(const engine::GameObject& parent, std::string_view path) {
    const engine::GameObject* child = parent.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace game::gameplay
