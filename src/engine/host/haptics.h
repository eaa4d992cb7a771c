#pragma once

#include "engine/core/event.h"

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// One burst of the vibration motor.
struct Rumble {
    float strength = 0;  ///< From 0 to 1.
    float seconds = 0;

    bool operator==(const Rumble&) const = default;
};

/// Feedback that the player feels. On a device that cannot rumble it does nothing.
class Haptics {
public:
    static bool IsSupported();

    static void Play(HapticType type) { OnRumble()(RumbleOf(type)); }
    /// One plain, long vibration.
    static void Vibrate();

    // For the host and for tests.

    static Rumble RumbleOf(HapticType type);
    static Event<Rumble>& OnRumble();
    static void SetSupported(bool isSupported);
};

}  // namespace engine
