#pragma once

#include "engine/host/haptics.h"
#include "engine/scene/world.h"

namespace game {

/// Haptic feedback, for as long as the player has it switched on.
class VibrationManager {
public:
    static VibrationManager& Instance() { return engine::World::Get<VibrationManager>(); }

    /// Off until the saved setting is applied.
    void Enable(bool value) { _enabled = value; }
    bool IsHapticsSupported() const { return engine::Haptics::IsSupported(); }

    void Haptic(engine::HapticType type) const {
        if (_enabled) engine::Haptics::Play(type);
    }

    /// The tick that answers a tap or a pickup.
    void Selection() const { HapticLightImpact(); }

    void HapticLightImpact() const { Haptic(engine::HapticType::LightImpact); }
    void HapticMediumImpact() const { Haptic(engine::HapticType::MediumImpact); }
    void HapticHeavyImpact() const { Haptic(engine::HapticType::HeavyImpact); }
    void HapticSelection() const { Haptic(engine::HapticType::Selection); }
    void HapticSuccess() const { Haptic(engine::HapticType::Success); }
    void HapticWarning() const { Haptic(engine::HapticType::Warning); }
    void HapticFailure() const { Haptic(engine::HapticType::Failure); }

private:
    bool _enabled = false;
};

}  // namespace game
