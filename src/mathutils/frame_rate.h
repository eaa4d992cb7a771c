#pragma once

namespace mathutils {

/// Frames a second, and the time that one of them takes.
class FrameRate {
public:
    constexpr explicit FrameRate(float value) : _valueStored(value), _deltaTime(1 / value) {}

    constexpr float Value() const { return _valueStored; }
    constexpr void SetValue(float value) { *this = FrameRate(value); }

    constexpr float DeltaTime() const { return _deltaTime; }
    /// Leaves the rate as it is.
    constexpr void SetDeltaTime(float deltaTime) { _deltaTime = deltaTime; }

private:
    float _valueStored, _deltaTime;
};

/// The lowest rate that SmoothedDeltaTime admits to.
inline FrameRate frameRateMinimum(30);

inline float FrameRateMin() {
    return frameRateMinimum.Value();
}
inline void SetFrameRateMin(float value) {
    frameRateMinimum.SetValue(value);
}

/// The engine's smoothed frame time, but no more than a frame at the minimum rate.
float SmoothedDeltaTime();

}  // namespace mathutils
