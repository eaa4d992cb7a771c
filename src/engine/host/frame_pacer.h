#pragma once

namespace engine {

/// Works out when frames are due, with vertical sync or without, and takes the scheduler's jitter out of
/// their lengths. It reads no clock itself; times are in seconds.
class FramePacer {
public:
    /// `refreshRate` is that of the display when swaps wait for it, and otherwise 0.
    void SetRates(int targetFrameRate, int refreshRate);

    /// When the next frame should begin.
    double DueTime() const { return _due; }
    /// A frame begins; gives the length to take for it.
    double BeginFrame(double now);

private:
    double _period = 1.0 / 60;
    double _sleepPeriod = _period;
    double _due = 0;
    double _lastFrame = 0;
    double _owed = 0;  ///< Time that has passed and not been handed out.
    bool _hasBegun = false;
};

}  // namespace engine
