#pragma once

#include "engine/core/event.h"

namespace zelkan::util {

/// Notices that the device is shaken: three jolts, each within a second of the one before.
class DeviceShakeMonitor {
public:
    static constexpr float SENSITIVE = 1;  ///< The change along y that is a jolt, in standard gravities.
    static constexpr int ACC_Y_CHANGE_COUNT_THRESHOLD = 3;
    static constexpr float ACC_CHANGE_DISCARD_INTERVAL = 1;

    engine::Event<> onShakeTrigger;

    /// The owner calls this every step.
    void Update();

private:
    float _lastAccY = 0;
    int _accChangeCount = 0;
    double _lastAccChangeTime = 0;
};

}  // namespace zelkan::util
