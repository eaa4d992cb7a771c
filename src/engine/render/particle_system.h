#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits and draws small textured quads. A particle's whole flight follows from how it was born, so a step
/// only emits, and the rest is worked out when a frame is drawn. Deactivating the object clears it.
class ParticleSystem : public Renderer {
public:
    /// Starts emitting from the beginning, unless it is emitting already. Does nothing while inactive.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles live on.
    void Stop(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);

    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or some of its particles are still alive.
    bool IsPlaying() const { return _isEmitting || _clock < _lastDeath; }
    int ParticleCount() const;

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

    ParticleSettings settings;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// After whatever moves the emitter.
    int UpdateOrder() const override { return 1000; }

private:
    /// As it was born, in the space of the simulation.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    /// As it is now, in the world.
    struct Sprite {
        Vec3 position;
        Vec3 velocity;
        float size;
        float rotation;
        Color color;
    };

    struct Spares;

    static void ForSelfAndChildren(const GameObject& object, void (ParticleSystem::*operation)(bool));
    /// Room for as many particles as it may have, so that the steps in which it plays on allocate nothing.
    void TakeRoom();
    /// Once it has stopped, for the next system that starts.
    void GiveBackRoom();
    void Advance(float seconds);
    /// How long a system that does not loop emits.
    float EmissionLength() const;
    // The times count from the start of the emission.
    void EmitBursts(double from, double to);
    void EmitSteadily(double from, double to);
    void Emit(double birth, Vec3 worldOffset = {});
    bool MakeRoom();
    bool IsAlive(const Particle& particle) const { return _clock < particle.birth + particle.lifetime; }
    template <class Visit>
    void ForEachSprite(const Visit& visit) const;

    std::vector<Particle> _particles;  ///< Oldest first. The dead stay until their room is needed.
    /// How many it holds before the dead are cleared away; it doubles when the living fill it.
    size_t _room = 0;
    Random _random;
    double _clock = 0;
    double _emissionStart = 0;
    double _lastDeath = 0;
    float _owed = 0;  ///< The fraction of a particle that the rates have built up.
    std::optional<Vec3> _lastPosition;
    bool _isEmitting = false;
    bool _needsPrewarm = false;
};

}  // namespace engine
