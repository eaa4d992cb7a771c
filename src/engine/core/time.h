#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Game time, in seconds. It stands still within a step.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    /// The length of this step, scaled by the time scale.
    static float DeltaTime() { return static_cast<float>(_deltaTime); }
    static float UnscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    /// A running average of DeltaTime.
    static float SmoothDeltaTime() { return static_cast<float>(_smoothDeltaTime); }

    /// Since start-up, at the end of this step.
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }

    static float TimeScale() { return _timeScale; }
    /// Takes effect with the next step. Held between 0 and 100.
    static void SetTimeScale(float scale) { _timeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

    /// The number of the step that is running; 0 before the first.
    static uint64_t StepCount() { return _stepCount; }

    /// The unscaled length of the frame that this step is part of. A frame that is too long for one step runs
    /// in several, and whatever the host reported over the whole frame comes in its first.
    static float UnscaledFrameTime() { return static_cast<float>(_unscaledFrameTime); }
    /// Whether this step is the first of its frame.
    static bool IsFrameStart() { return _isFrameStart; }

private:
    friend class GameHold;
    friend class World;

    static constexpr double NEWEST_STEP_WEIGHT = 0.2;

    static void Reset() {
        _deltaTime = _unscaledDeltaTime = _smoothDeltaTime = _now = _unscaledNow = 0;
        _timeScale = 1;
        _isHeld = false;
        _stepCount = 0;
        _unscaledFrameTime = 0;
        _isFrameStart = true;
    }

    static void Advance(double seconds, double frameSeconds, bool isFrameStart) {
        _unscaledFrameTime = frameSeconds;
        _isFrameStart = isFrameStart;
        _unscaledNow += _unscaledDeltaTime = seconds;
        _now += _deltaTime = _isHeld ? 0 : seconds * _timeScale;
        _smoothDeltaTime += (_deltaTime - _smoothDeltaTime) * (_stepCount == 0 ? 1 : NEWEST_STEP_WEIGHT);
        ++_stepCount;
    }

    static inline double _deltaTime = 0, _unscaledDeltaTime = 0, _smoothDeltaTime = 0, _now = 0,
                         _unscaledNow = 0, _unscaledFrameTime = 0;
    static inline float _timeScale = 1;
    static inline bool _isHeld = false, _isFrameStart = true;
    static inline uint64_t _stepCount = 0;
};

}  // namespace engine
