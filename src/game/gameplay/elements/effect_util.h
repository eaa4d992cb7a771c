#pragma once

#include "engine/render/particle_system.h"

namespace game::gameplay {

/// Plays a particle effect from its beginning, whatever it was doing. Null is fine.
inline void ReplayEffect(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Owner().SetActive(false);
    effect->Owner().SetActive(true);
    effect->Play();
}

}  // namespace game::gameplay
