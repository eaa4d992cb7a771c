/*
 * Plain data that tells a ParticleSystem when to emit and how a particle is born. With the
 * defaults nothing is emitted, as both rates and the burst count are 0.
 */
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/random_range.h"

namespace engine {

/// The stored fields of a ParticleSystem; docs/content-3d.md explains them.
struct ParticleSettings {
    enum class Shape { Sphere, Hemisphere, Cone, Circle, Box };
    enum class Facing { Billboard, Stretched, Flat };
    enum class Space { Local, World };

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    // Also the period at which bursts repeat in a loop.
    float duration = 1;
    // Ignored when a looping system prewarms.
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnAwake = true;
    bool unscaledTime = false;
    Space space = Space::Local;
    int maxParticles = 500;

    float rate = 0;
    float rateOverDistance = 0;
    int burst = 0;  ///< At the start of each cycle.
    std::vector<Burst> bursts;

    Shape shape = Shape::Sphere;
    RandomRange radius;
    // In degrees, the furthest that a cone's directions lean from up.
    float angle = 25;
    // Full edge lengths: 1 gives births from -0.5 to 0.5.
    Vec3 box{1};

    RandomRange lifetime = 1;
    RandomRange speed;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;

    RandomRange size = 0.2f;
    AnimationCurve sizeOverLife = 1;
    // One is picked for each particle; white when empty.
    std::vector<Color> colors;
    Gradient colorOverLife = WHITE;
    RandomRange rotation;
    RandomRange spin;

    Facing facing = Facing::Billboard;
    float aspect = 1;
    float stretch = 0.1f;
};

}  // namespace engine
