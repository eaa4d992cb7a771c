#pragma once

#include "engine/scene/game_object.h"

namespace engine {

enum class ImpulseShape {
    Recoil,     ///< Out at once, and slowly back.
    Bump,       ///< Out, back past the middle, and still.
    Explosion,  ///< A hard kick that rings out.
    Rumble,     ///< A tremor that swells and fades.
};

enum class ImpulseType {
    Uniform,      ///< Felt alike everywhere.
    Dissipating,  ///< Fades to nothing at the definition's `range`.
};

struct ImpulseDefinition {
    ImpulseShape shape = ImpulseShape::Bump;
    float duration = 0.2f;
    ImpulseType type = ImpulseType::Uniform;
    float range = 100;
};

/// Shakes the camera. A shake runs its course even when its source is gone.
class ImpulseSource : public Component {
public:
    const ImpulseDefinition& Definition() const { return _definition; }
    void SetDefinition(const ImpulseDefinition& definition) { _definition = definition; }

    /// The direction of the shake along the camera's own axes; its length is how far the camera is thrown.
    Vec3 DefaultVelocity() const { return _defaultVelocity; }
    void SetDefaultVelocity(Vec3 velocity) { _defaultVelocity = velocity; }

    void GenerateImpulse() { GenerateImpulse(_defaultVelocity); }
    void GenerateImpulse(Vec3 velocity);

    void Describe(Fields& fields) override;

private:
    ImpulseDefinition _definition;
    Vec3 _defaultVelocity{0, -1, 0};
};

/// How far the impulses under way throw a camera that stands at `position`.
Vec3 ImpulseAt(Vec3 position);

}  // namespace engine
