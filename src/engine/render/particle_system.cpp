/*
 * Decides when particles are born and keeps them until their room is needed. Play marks a start on
 * the system's own clock, and each LateUpdate moves that clock on and emits what fell due between
 * the old time and the new. A stored particle is not changed afterwards; its birth time and the
 * clock tell whether it lives. Once emission has ended and the last particle has died, the storage
 * goes to a pool shared through the World and updating stops.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

using Shape = ParticleSettings::Shape;

// Keeps the burst loop moving forward when the duration is 0.
constexpr float SHORTEST_CYCLE = 0.01f;

/// An emitter that moves further than this in a step has been put somewhere else, and leaves no trail.
constexpr float LONGEST_STRIDE = 10;

/// The most particles that a system makes room for in advance; one that may have more grows as it needs.
constexpr size_t MOST_RESERVED = 1000;

/// Gives each system a seed of its own without disturbing the game's random numbers.
struct Seeds {
    Random random;
};

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Gives a birth place and a direction of length 1, both in the emitter's space with y up.
Launch PickLaunch(Random& random, const ParticleSettings& settings) {
    const float radius = settings.radius.Pick(random);
    const float turn = random.Range(0.0f, glm::two_pi<float>());
    const Vec3 outward(std::cos(turn), 0, std::sin(turn));
    switch (settings.shape) {
        case Shape::Circle: return {outward * radius, outward};
        case Shape::Cone: {
            // The root spreads directions evenly instead of crowding them round the axis: at 25
            // degrees, a random value of 0.25 leans 12.5, so about a quarter fall within half the
            // angle.
            const float lean = glm::radians(settings.angle) * std::sqrt(random.Value());
            return {outward * radius, UP * std::cos(lean) + outward * std::sin(lean)};
        }
        case Shape::Box: {
            const Vec3 fraction{random.Value(), random.Value(), random.Value()};
            return {(fraction - 0.5f) * settings.box, random.OnUnitSphere()};
        }
        default: {
            Vec3 direction = random.OnUnitSphere();
            if (settings.shape == Shape::Hemisphere) direction.y = std::abs(direction.y);
            return {direction * radius, direction};
        }
    }
}

}  // namespace

/// The room of the systems that have stopped, for the next that starts: once as many have played at a time
/// as ever will, starting one takes no memory either.
struct ParticleSystem::Spares {
    std::vector<std::vector<Particle>> lists;  ///< With room for every list that was made.
    // Counts lists in use as well as spare ones.
    size_t made = 0;
};

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.Describe(fields);
}

void ParticleSystem::Awake() {
    _random.Seed(World::Get<Seeds>().random.Next());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // False keeps to this system: disabling the component alone leaves those on child objects
    // playing.
    Stop(false);
    Clear(false);
    GiveBackRoom();
}

void ParticleSystem::Play(bool withChildren) {
    // This reaches the system itself too, so the check below then finds it emitting and returns.
    // Coming first, it also starts the children of a system that is already emitting.
    if (withChildren) ForSelfAndChildren(Owner(), &ParticleSystem::Play);
    if (_isEmitting || !IsActiveAndEnabled()) return;
    _isEmitting = true;
    // The first LateUpdate then advances by the longest lifetime at once, which fills the loop as
    // if it had run that long.
    _needsPrewarm = settings.prewarm && settings.loop;
    // A delay puts the start ahead of the clock, so times counted from it are negative until the
    // delay is over.
    _emissionStart = _clock + (_needsPrewarm ? 0 : settings.delay);
    _owed = 0;
    // Forgotten so that movement since the last play emits nothing.
    _lastPosition.reset();
    TakeRoom();
    SetUpdating(true);
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) ForSelfAndChildren(Owner(), &ParticleSystem::Stop);
    _isEmitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) ForSelfAndChildren(Owner(), &ParticleSystem::Clear);
    _particles.clear();
    // Without this, IsPlaying would go on waiting for particles that are gone.
    _lastDeath = _clock;
}

void ParticleSystem::ForSelfAndChildren(const GameObject& object, void (ParticleSystem::*operation)(bool)) {
    for (const auto& component : object.Components()) {
        // Passes false, as the recursion here already visits the children.
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) (system->*operation)(false);
    }
    for (const auto& child : object.Children()) ForSelfAndChildren(*child, operation);
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(_particles, [&](const Particle& p) { return IsAlive(p); }));
}

void ParticleSystem::LateUpdate() {
    // Emission waits for the end of the step, by when whoever played the system has also placed it.
    if (std::exchange(_needsPrewarm, false)) Advance(settings.lifetime.max);
    Advance(settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // Updating goes on after emission ends, because the remaining particles age by this clock.
    if (IsPlaying()) return;
    GiveBackRoom();
    SetUpdating(false);
}

void ParticleSystem::TakeRoom() {
    const size_t wanted = std::min(static_cast<size_t>(std::max(settings.maxParticles, 0)), MOST_RESERVED);
    if (_particles.capacity() >= wanted) return;
    // It may still hold living particles from an earlier play, so its own list grows instead of
    // being exchanged.
    if (_particles.capacity() > 0) return _particles.reserve(wanted);

    Spares& spares = World::Get<Spares>();
    auto best = spares.lists.end();
    for (auto list = spares.lists.begin(); list != spares.lists.end(); ++list) {
        // Takes the tightest fit and leaves longer lists for systems that need them: for 500,
        // among 200, 1000 and 600, it picks 600.
        const bool isBetter = best == spares.lists.end() || list->capacity() < best->capacity();
        if (list->capacity() >= wanted && isBetter) best = list;
    }
    if (best == spares.lists.end()) {
        _particles.reserve(wanted);
        // Makes a place for the new list now, so that giving it back later does not allocate.
        spares.lists.reserve(++spares.made);
        return;
    }
    _particles = std::move(*best);
    spares.lists.erase(best);
}

void ParticleSystem::GiveBackRoom() {
    if (_particles.capacity() == 0) return;
    _particles.clear();
    World::Get<Spares>().lists.push_back(std::exchange(_particles, {}));
}

void ParticleSystem::Advance(float seconds) {
    const double before = _clock - _emissionStart;
    _clock += seconds;
    if (!_isEmitting) return;

    const double length = settings.loop ? HUGE_VAL : EmissionLength();
    const double now = _clock - _emissionStart;
    // Leaves out the part of the step that lies within the delay.
    const double from = std::max(before, 0.0);
    if (now > from) {
        // Bursts run to now, not to length: the end of the range is excluded, so one due exactly
        // at length would be lost.
        EmitBursts(from, now);
        if (std::min(now, length) > from) EmitSteadily(from, std::min(now, length));
    }
    // Equality keeps emitting for one more step, which fires a burst due at exactly this time.
    _isEmitting = now <= length;
}

float ParticleSystem::EmissionLength() const {
    // The duration counts only when a rate is set. With bursts at 0.5 and 2 and no rate, the
    // length is 2.
    float length = settings.rate > 0 || settings.rateOverDistance > 0 ? settings.duration : 0;
    for (const auto& burst : settings.bursts) length = std::max(length, burst.time);
    return length;
}

void ParticleSystem::EmitBursts(double from, double to) {
    const double cycle = std::max(settings.duration, SHORTEST_CYCLE);
    const auto emit = [&](double time, int count) {
        // Moves a time that has passed to its next repeat: 0.2 in a cycle of 1, seen from 2.5,
        // becomes 3.2. Without a loop it goes to infinity and is not emitted.
        if (time < from) time += settings.loop ? std::ceil((from - time) / cycle) * cycle : HUGE_VAL;
        // The end is excluded because the next step starts from it, so a burst on the border fires
        // once.
        for (; time < to; time += settings.loop ? cycle : HUGE_VAL) {
            for (int i = 0; i < count; ++i) Emit(_emissionStart + time);
        }
    };
    emit(0, settings.burst);
    for (const auto& burst : settings.bursts) emit(burst.time, burst.count);
}

void ParticleSystem::EmitSteadily(double from, double to) {
    const Vec3 position = Owner().Position();
    // The first step has no earlier position, which makes the stride zero.
    Vec3 stride = position - std::exchange(_lastPosition, position).value_or(position);
    if (glm::length(stride) > LONGEST_STRIDE) stride = {};

    const float due =
        settings.rate * static_cast<float>(to - from) + settings.rateOverDistance * glm::length(stride);
    // Births are spread over the step and over the emitter's way, so that a trail shows no clumps.
    for (int i = 1; static_cast<float>(i) <= _owed + due; ++i) {
        // With 0.4 owed and 1.2 due, one particle is born at (1 - 0.4) / 1.2 = 0.5 of the step,
        // half a stride behind the emitter, and 0.6 stays owed. When nothing is due the loop does
        // not run, as less than 1 is owed, so there is no division by zero.
        const float fraction = (static_cast<float>(i) - _owed) / due;
        Emit(_emissionStart + from + (to - from) * fraction, stride * (fraction - 1));
    }
    _owed = glm::fract(_owed + due);
}

void ParticleSystem::Emit(double birth, Vec3 worldOffset) {
    if (!MakeRoom()) return;
    const Launch launch = PickLaunch(_random, settings);
    const int colorCount = static_cast<int>(settings.colors.size());
    Particle particle{.birth = birth,
                      .lifetime = settings.lifetime.Pick(_random),
                      .position = launch.position,
                      .velocity = launch.direction * settings.speed.Pick(_random) + settings.velocity,
                      .size = settings.size.Pick(_random),
                      .rotation = settings.rotation.Pick(_random),
                      .spin = settings.spin.Pick(_random),
                      .color = colorCount ? settings.colors[_random.Range(0, colorCount)] : WHITE};
    // Local particles stay in the emitter's space, and the offset along its way is not applied to
    // them.
    if (settings.space == ParticleSettings::Space::World) {
        const Mat4& toWorld = Owner().LocalToWorld();
        particle.position = Vec3(toWorld * Vec4(particle.position, 1)) + worldOffset;
        // The 0 leaves the emitter's position out of the velocity.
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        // Scales by the length of the matrix's first column, the scale along x.
        particle.size *= glm::length(toWorld[0]);
    }
    // A long step or a prewarm can give a birth so far back that the particle has died already.
    if (!IsAlive(particle)) return;
    _lastDeath = std::max(_lastDeath, birth + particle.lifetime);
    _particles.push_back(particle);
}

bool ParticleSystem::MakeRoom() {
    const auto most = static_cast<size_t>(std::max(settings.maxParticles, 0));
    // With a room of 4 and 4 stored, one dead particle is cleared and the room stays 4; if all
    // live, it becomes 8. At the maximum the dead are cleared too, before a birth is refused.
    if (_particles.size() >= std::min(most, _room)) {
        std::erase_if(_particles, [&](const Particle& particle) { return !IsAlive(particle); });
        // So the list stays about as short as the living allow, and drawing walks over few of the dead.
        if (_particles.size() >= _room) _room = std::max<size_t>(1, _room * 2);
    }
    return _particles.size() < most;
}

}  // namespace engine
