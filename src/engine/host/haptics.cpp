/*
 * Sends each vibration as a `Rumble` through an event kept in the world, and leaves the motor to
 * whoever listens. The support flag is only stored for callers to ask about; it holds no rumble
 * back.
 */
#include "engine/host/haptics.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr Rumble VIBRATION{1, 0.4f};

struct HapticsState {
    Event<Rumble> onRumble;
    bool isSupported = false;
};

}  // namespace

bool Haptics::IsSupported() {
    return World::Get<HapticsState>().isSupported;
}

void Haptics::Vibrate() {
    OnRumble()(VIBRATION);
}

Rumble Haptics::RumbleOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0.2f, 0.02f};
        case HapticType::Success: return {0.6f, 0.12f};
        case HapticType::Warning: return {0.8f, 0.2f};
        case HapticType::Failure: return {1, 0.3f};
        case HapticType::LightImpact: return {0.3f, 0.04f};
        case HapticType::MediumImpact: return {0.6f, 0.06f};
        case HapticType::HeavyImpact: return {1, 0.09f};
    }
    // Reached only by a value outside the enum, which gives a rumble of no strength and no length.
    return {};
}

Event<Rumble>& Haptics::OnRumble() {
    return World::Get<HapticsState>().onRumble;
}

void Haptics::SetSupported(bool isSupported) {
    World::Get<HapticsState>().isSupported = isSupported;
}

}  // namespace engine
