#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int FALLBACK_FRAME_RATE = 60;
/// Sleeping a little less than a refresh leaves the pace to the swap, and still holds back a driver that only
/// claims to wait.
constexpr double SHARE_SLEPT_UNDER_VSYNC = 0.98;
/// A frame this near to the period, as a share of it, was on time.
constexpr double ON_TIME = 0.25;
constexpr double SHARE_REPAID = 0.05;

}  // namespace

void FramePacer::SetRates(int targetFrameRate, int refreshRate) {
    if (refreshRate <= 0) {
        _period = _sleepPeriod = 1.0 / (targetFrameRate > 0 ? targetFrameRate : FALLBACK_FRAME_RATE);
        return;
    }
    // Each frame stays for a whole number of refreshes: 72 even frames a second look better than 60 uneven
    // ones. The 1 makes up for a display of 119.9 Hz that reports 119.
    const int refreshes = targetFrameRate > 0 ? std::max((refreshRate + 1) / targetFrameRate, 1) : 1;
    _period = static_cast<double>(refreshes) / refreshRate;
    _sleepPeriod = refreshes == 1 ? _period * SHARE_SLEPT_UNDER_VSYNC : _period;
}

double FramePacer::BeginFrame(double now) {
    const double measured = _hasBegun ? now - _lastFrame : _period;
    _hasBegun = true;
    _lastFrame = now;
    // Small delays are made up for, so that the rate holds; after a long one there is no rush to catch up.
    _due = (now - _due < _period * ON_TIME ? _due : now) + _sleepPeriod;

    const bool isOnTime = std::abs(measured - _period) < _period * ON_TIME;
    const double length = isOnTime ? _period + _owed * SHARE_REPAID : measured;
    _owed += measured - length;
    return length;
}

}  // namespace engine
