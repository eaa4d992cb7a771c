#pragma once

#include <concepts>
#include <optional>

#include "mathutils/number.h"

namespace mathutils {

/// Easing, wave, pulse and impact curves. Each takes a `value` that runs from 0 to 1 in one period.
struct FloatAnim {
    static constexpr float Pi = mathutils::Pi;
    static constexpr float HalfPi = mathutils::HalfPi;
    static constexpr float TwoPi = mathutils::TwoPi;
    static constexpr float defaultReboundAmmount = 0.25f;

    // Easing

    /// Eases the chosen ends with a power curve; a power below 2 leaves the value alone.
    static float PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power);
    /// Eases the end only.
    static float PowerSmooth(float value, int power);
    /// Eases the chosen ends with a sine, on top of PowerSmooth.
    static float Smooth(float value, bool smoothStart, bool smoothEnd, int power = 1);
    /// Eases the end only.
    static float Smooth(float value);

    // Waves

    /// (sin((value + startShift) * 2 pi * interval) + valueShift) / valueDivider.
    static float WaveManual(float value, float valueShift, float valueDivider, float startShift,
                            float interval);
    /// The WaveManual arguments for a wave between two bounds; false, and zeros, when the bounds are equal.
    static bool TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float* valueShift,
                                     float* valueDivider, float* startShift);
    /// The start shift with which WaveManual begins at the given value, or as near to it as the wave gets.
    static float GetWaveStartShift(float desiredStartingValue, float valueShift = 0, float valueDivider = 1,
                                   float interval = 1);
    /// A sine between two bounds that rises from `startingValue`.
    static float Wave(float value, float minValue, float maxValue, float startingValue = 0);
    /// 0 at the start of a wave length and 1 in its middle.
    static float Wave01(float value, float waveLength = 1);
    /// Wave01 with a crest that widens as `arcStrength` grows.
    static float Wave01(float value, float waveLength, float arcStrength);
    /// sin(2 pi * value): 0 at 0, 1 at 0.25, -1 at 0.75.
    static float Wave11(float value);
    /// Wave01 with a wave length of `pulses`.
    static float Pulses(float value, float pulses);
    /// Wave01 with every other period below zero, so that the curve is level each time it crosses.
    static float WaveSmoothed(float value, bool smoothOnlyForZero = false);
    /// WaveSmoothed, but level only at even values; at odd ones it crosses zero like a sine.
    static float WaveSmoothedForZero(float value);
    /// One section of a sine's period, stretched over the output interval.
    static float WaveSection(float value, float waveStartPercent, float waveEndPercent,
                             float outputStartPercent, float outputEndPercent, float amplitude = 1,
                             float valueShift = 0);
    /// Rises from 0 to 1 and levels off for a moment at `smoothPoint`.
    static float Ribbon(float value, float smoothPoint = 0.5f);
    /// Rises from 0 to 1 in eased steps.
    static float SteppedWave01(float value, int steps);

    // Pulses and impacts

    /// One arch from 0 to 1 and back; 0 before and after it.
    static float Pulse01(float value, float waveLength = 1);
    /// A full sine each wave length.
    static float Pulse11(float value, float waveLength = 1);
    /// From 0 to a crest of 1 at `pulseCrestsAt` and back. The longer side takes up the pace of the shorter
    /// one over the fraction `smoothCrestDistance` of its length.
    static float PulseWeighted(float value, float pulseCrestsAt, float smoothCrestDistance = 0.5f);
    /// PulseWeighted; the pulse is even without a crest, and unblended without a distance.
    static float CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt = {},
                                        std::optional<float> smoothCrestDistance = {});
    /// From 0 up to `valueToOvershootTo` at `whenToPass1`, then settles on 1.
    static float Overshoot(float value, float valueToOvershootTo, float whenToPass1);
    /// Hits 1 at `whenToFirstHit1` and rebounds from it.
    static float Impact(float value, float reboundAmmount = defaultReboundAmmount,
                        float whenToFirstHit1 = 0.5f);
    /// An Impact that hits at 0.25.
    static float ImpactEarly(float value, float reboundAmmount = defaultReboundAmmount);
    /// An Impact that hits at 0.75.
    static float ImpactLate(float value, float reboundAmmount = defaultReboundAmmount);
    /// Runs from 0 to 1 each period, then rests on 1 for `restRatio` times as long.
    static float ToPeriods(float value, float restRatio);
    /// A Pulse01 and a rest each period.
    static float Blip(float value, float restRatio);
    /// A Wave01 and a rest each period.
    static float Bleep(float value, float restRatio);

    // Timers

    /// Counts `timer` down by the smoothed frame time and writes how much of `maxTime` has passed, or with
    /// `inversePercent` how much is left. True once the timer has run out.
    static bool AnimElapsed(float* timer, float maxTime, float* animPercent, bool inversePercent = false);
    /// The same with an eased percent.
    static bool AnimElapsed(float* timer, float maxTime, float* animPercent, bool smoothPercentStart,
                            bool smoothPercentEnd, bool inversePercent = false);

    // In place: given a pointer, a curve replaces the value with its result.

    static void PowerSmooth(std::same_as<float> auto* value, auto... rest) {
        *value = PowerSmooth(*value, rest...);
    }
    static void Smooth(std::same_as<float> auto* value, auto... rest) { *value = Smooth(*value, rest...); }
    static void Wave01(std::same_as<float> auto* value, auto... rest) { *value = Wave01(*value, rest...); }
    static void Wave11(std::same_as<float> auto* value) { *value = Wave11(*value); }
    static void Pulse01(std::same_as<float> auto* value, auto... rest) { *value = Pulse01(*value, rest...); }
    static void Pulse11(std::same_as<float> auto* value, auto... rest) { *value = Pulse11(*value, rest...); }
    /// Unlike the plain form, this wave starts at `minValue` unless told otherwise.
    static void Wave(std::same_as<float> auto* value, float minValue, float maxValue,
                     std::optional<float> startingValue = {}) {
        *value = Wave(*value, minValue, maxValue, startingValue.value_or(minValue));
    }
};

}  // namespace mathutils
