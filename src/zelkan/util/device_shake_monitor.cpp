#include "zelkan/util/device_shake_monitor.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/host/input.h"

namespace zelkan::util {

using namespace engine;

void DeviceShakeMonitor::Update() {
    const float accY = Input::Acceleration().y;
    if (std::abs(accY - _lastAccY) > SENSITIVE) {
        _lastAccY = accY;
        _lastAccChangeTime = Time::UnscaledNow();
        if (++_accChangeCount >= ACC_Y_CHANGE_COUNT_THRESHOLD) {
            _accChangeCount = 0;
            onShakeTrigger();
        }
    }
    if (Time::UnscaledNow() - _lastAccChangeTime > ACC_CHANGE_DISCARD_INTERVAL) _accChangeCount = 0;
}

}  // namespace zelkan::util
