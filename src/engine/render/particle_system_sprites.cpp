// The half of ParticleSystem that works out, only when asked, where the particles are now.

#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/plain_materials.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

/// Motion under drag, solved: what one unit of starting speed and one of gravity have come to.
struct Flight {
    // With almost no drag the solved form would divide by nearly zero, so its limit is used: at
    // age 2, distance and fall are both 2.
    Flight(float age, float drag) {
        if (drag < 0.01f) {
            speedLeft = 1;
            distance = age;
            fall = age * age / 2;
        } else {
            // Each value after the first is the integral of the one before: drag 1 and age 1 give
            // about 0.37, 0.63 and 0.37.
            speedLeft = std::exp(-drag * age);
            distance = (1 - speedLeft) / drag;
            fall = (age - distance) / drag;
        }
    }

    float speedLeft;
    float distance;  ///< Also the speed of the fall.
    float fall;
};

}  // namespace

template <class Visit>
void ParticleSystem::ForEachSprite(const Visit& visit) const {
    // Outside local space the particles are already in world coordinates, so moving the owner
    // leaves them where they are.
    const Mat4 toWorld = settings.space == ParticleSettings::Space::Local ? Owner().LocalToWorld() : Mat4(1);
    // The length of the x axis alone stands for the scale, as sizes and gravity take a single
    // number.
    const float scale = glm::length(toWorld[0]);
    const Vec3 gravity = -UP * settings.gravity * scale;
    for (const Particle& particle : _particles) {
        if (!IsAlive(particle)) continue;
        const auto age = static_cast<float>(_clock - particle.birth);
        const float life = age / particle.lifetime;
        const Flight flight(age, settings.drag);
        // The 1 lets the matrix move the position; the 0 below limits the velocity to turning and
        // scaling.
        const Vec3 start = toWorld * Vec4(particle.position, 1);
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        visit(Sprite{.position = start + velocity * flight.distance + gravity * flight.fall,
                     .velocity = velocity * flight.speedLeft + gravity * flight.distance,
                     .size = particle.size * scale * settings.sizeOverLife.Evaluate(life),
                     .rotation = particle.rotation + particle.spin * age,
                     .color = particle.color * settings.colorOverLife.Evaluate(life) * Tint()});
    }
}

Bounds ParticleSystem::GetBounds() const {
    // The box starts inside out, so the first sprite sets both corners. With none alive, min stays
    // above max and the owner's position is returned.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    ForEachSprite([&](const Sprite& sprite) {
        min = glm::min(min, sprite.position - sprite.size / 2);
        max = glm::max(max, sprite.position + sprite.size / 2);
    });
    return min.x <= max.x ? Bounds::FromCorners(min, max) : Bounds{Owner().Position()};
}

void ParticleSystem::Submit(DrawList& list) const {
    using Facing = ParticleSettings::Facing;
    if (_particles.empty()) return;

    const View& view = list.GetView();
    const Vec3 right = settings.facing == Facing::Flat ? Owner().Right() : view.right;
    const Vec3 up = settings.facing == Facing::Flat ? Owner().Forward() : view.up;
    list.BeginQuads(SharedMaterial() ? *SharedMaterial() : plain_materials::Glow(), Owner().Position());
    ForEachSprite([&](const Sprite& sprite) {
        const float half = sprite.size / 2;
        // At right angles to the motion and the line of sight, so the streak faces the eye. It
        // vanishes for a sprite that is still or flies straight at the eye, which then gets the
        // ordinary quad below.
        const Vec3 across = glm::cross(sprite.velocity, sprite.position - view.eye);
        if (settings.facing == Facing::Stretched && glm::length(across) > 1e-6f) {
            // Half the length: size 1, speed 10 and stretch 0.1 give 0.5 + 0.5, a streak 2 units
            // long.
            const Vec3 along =
                glm::normalize(sprite.velocity) * half + sprite.velocity * settings.stretch / 2.0f;
            list.AddQuad(sprite.position, glm::normalize(across) * half * settings.aspect, along,
                         sprite.color);
            return;
        }
        const float cos = std::cos(glm::radians(sprite.rotation)),
                    sin = std::sin(glm::radians(sprite.rotation));
        list.AddQuad(sprite.position, (right * cos + up * sin) * half * settings.aspect,
                     (up * cos - right * sin) * half, sprite.color);
    });
}

}  // namespace engine
