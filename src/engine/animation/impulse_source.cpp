/*
 * Makes camera shakes and adds them up. GenerateImpulse copies the definition, position, velocity
 * and start time into a list held by the World, so an entry needs nothing more from its source.
 * ImpulseAt sums the entries still under way, working out each one's progress from the clock, so
 * nothing has to be stepped.
 */
#include "engine/animation/impulse_source.h"

#include <numbers>

#include "engine/animation/ease.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(ImpulseSource);

namespace {

struct Impulse {
    // Goes past 1 once the time is up. GenerateImpulse turns away durations of 0 or less, which
    // keeps this division valid.
    float Progress() const { return static_cast<float>((Time::Now() - start) / definition.duration); }

    ImpulseDefinition definition;
    Vec3 origin;
    Vec3 velocity;
    double start;
};

struct Impulses {
    std::vector<Impulse> recent;
};

/// Each shape starts and ends at 0, and peaks at about 1.
float Amplitude(ImpulseShape shape, float t) {
    const auto swing = [t](float halfWaves) { return std::sin(t * halfWaves * std::numbers::pi_v<float>); };
    switch (shape) {
        // The steep line wins at first, the falling ease later: 0.5 at t = 0.05, and 0.5 again at
        // t = 0.5.
        case ImpulseShape::Recoil: return std::min(t * 10, 1 - Evaluate(Ease::InOutSine, t));
        case ImpulseShape::Bump: return 1.3f * swing(2) * (1 - t);
        case ImpulseShape::Explosion: return 1.2f * swing(5) * (1 - t) * (1 - t);
        case ImpulseShape::Rumble: return swing(9) * swing(1);
    }
    return 0;
}

}  // namespace

void ImpulseSource::Describe(Fields& fields) {
    fields("shape", _definition.shape);
    fields("duration", _definition.duration);
    fields("type", _definition.type);
    fields("range", _definition.range);
    fields("velocity", _defaultVelocity);
}

void ImpulseSource::GenerateImpulse(Vec3 velocity) {
    if (_definition.duration <= 0) return;
    std::vector<Impulse>& recent = World::Get<Impulses>().recent;
    // Spent entries are removed only here, so ImpulseAt has to skip them itself.
    std::erase_if(recent, [](const Impulse& impulse) { return impulse.Progress() >= 1; });
    recent.push_back({_definition, Owner().Position(), velocity, Time::Now()});
}

Vec3 ImpulseAt(Vec3 position) {
    Vec3 sum;
    for (const Impulse& impulse : World::Get<Impulses>().recent) {
        const ImpulseDefinition& definition = impulse.definition;
        if (impulse.Progress() >= 1) continue;
        float strength = Amplitude(definition.shape, impulse.Progress());
        if (definition.type == ImpulseType::Dissipating) {
            const float distance = glm::distance(position, impulse.origin);
            // With a range of 100, a distance of 25 leaves three quarters.
            strength *= distance < definition.range ? 1 - distance / definition.range : 0;
        }
        sum += impulse.velocity * strength;
    }
    return sum;
}

}  // namespace engine
