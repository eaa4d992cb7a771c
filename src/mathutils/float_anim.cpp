/*
 * Shapes a running value into curves by way of powers, sines and cosines. Wave works out the
 * shift, divider and start that WaveManual needs; Wave01 is that wave between 0 and 1, and the
 * smoothed and stepped waves reuse it. Weighted pulses bend the angle of a cosine instead, and
 * Overshoot scales such a pulse. The curves keep no state, and AnimElapsed changes only the
 * caller's timer and percent.
 */
#include "mathutils/float_anim.h"

#include <cmath>

#include "engine/core/time.h"
#include "mathutils/containment.h"
#include "mathutils/modulus.h"
#include "mathutils/percent.h"
#include "mathutils/scalar.h"

namespace mathutils {

namespace {

/// The angle of a weighted pulse: 0 at its start, pi at its crest and 2 pi at its end.
float PulseAngle(float value, float crest, float smoothing) {
    // Both lines give pi at the crest, so the two sides meet there. Before any blending, a crest
    // at 0.25 puts 0.125 at pi / 2 and 0.625 at 1.5 pi.
    const float rising = Pi * value / crest;
    const float falling = ((value - crest) / (1 - crest) + 1) * Pi;
    if (value < crest) {
        if (crest > 0.5f || smoothing <= 0) return rising;
        return Lerp(rising, falling, ToPercent(value, (1 - smoothing) * crest, crest));
    }
    if (crest < 0.5f || smoothing <= 0) return falling;
    return Lerp(rising, falling, ToPercent(value, crest, crest + (1 - crest) * smoothing));
}

}  // namespace

float FloatAnim::PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power) {
    if (power < 2) return value;
    if (smoothStart && smoothEnd) {
        // Each half is eased on its own, at twice the pace and half the height. With power 2, 0.25
        // gives 0.25 / 2 = 0.125 and 0.75 gives (0.75 + 1) / 2 = 0.875.
        if (value < 0.5f) return PowerSmooth(2 * value, true, false, power) / 2;
        return (PowerSmooth(2 * value - 1, false, true, power) + 1) / 2;
    }
    if (smoothStart) return Power(value, power);
    return smoothEnd ? 1 - Power(1 - value, power) : value;
}

float FloatAnim::PowerSmooth(float value, int power) {
    return PowerSmooth(value, false, true, power);
}

float FloatAnim::Smooth(float value, bool smoothStart, bool smoothEnd, int power) {
    // At the default power of 1 this changes nothing and the sine does all the easing: 0.5 with
    // only the end eased gives about 0.71.
    value = PowerSmooth(value, smoothStart, smoothEnd, power);
    if (smoothStart && smoothEnd) return (std::sin((value - 0.5f) * Pi) + 1) / 2;
    if (smoothStart) return std::sin((value - 1) * HalfPi) + 1;
    return smoothEnd ? std::sin(value * HalfPi) : value;
}

float FloatAnim::Smooth(float value) {
    return Smooth(value, false, true);
}

float FloatAnim::WaveManual(float value, float valueShift, float valueDivider, float startShift,
                            float interval) {
    return (std::sin((value + startShift) * TwoPi * interval) + valueShift) / valueDivider;
}

// The shift is added before the division, so it is measured in the divided wave. Bounds of 2 and 6
// give a divider of 0.5 and a shift of 2, which take a sine of -1 to 2 and a sine of 1 to 6. The
// bounds may come in either order.
bool FloatAnim::TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float* valueShift,
                                     float* valueDivider, float* startShift) {
    *valueShift = *valueDivider = *startShift = 0;
    if (minValue == maxValue) return false;
    *valueDivider = 2 / Abs(maxValue - minValue);
    *valueShift = Min(minValue, maxValue) * *valueDivider + 1;
    *startShift = GetWaveStartShift(startingValue, *valueShift, *valueDivider);
    return true;
}

float FloatAnim::GetWaveStartShift(float desiredStartingValue, float valueShift, float valueDivider,
                                   float interval) {
    // Solves WaveManual for its start at value 0. The clamp keeps asin within its domain. For a
    // wave from 0 to 1 that starts at 0 this is asin(-1) / 2 pi = -0.25, a quarter period back.
    return std::asin(Clamp11(desiredStartingValue * valueDivider - valueShift)) / (interval * TwoPi);
}

float FloatAnim::Wave(float value, float minValue, float maxValue, float startingValue) {
    float valueShift = 0, valueDivider = 0, startShift = 0;
    // Equal bounds leave a divider of 0, so WaveManual must not run.
    if (!TryCalcWaveValuesFor(minValue, maxValue, startingValue, &valueShift, &valueDivider, &startShift)) {
        return minValue;
    }
    return WaveManual(value, valueShift, valueDivider, startShift, 1);
}

float FloatAnim::Wave01(float value, float waveLength) {
    return Wave(value / waveLength, 0, 1);
}

float FloatAnim::Wave01(float value, float waveLength, float arcStrength) {
    // Raises the distance from the crest to a power: with a strength of 2, a height of 0.5 becomes
    // 1 - 0.25 = 0.75.
    return 1 - std::pow(1 - Wave01(value, waveLength), arcStrength);
}

float FloatAnim::Wave11(float value) {
    return std::sin(value * TwoPi);
}

float FloatAnim::Pulses(float value, float pulses) {
    return Wave01(value, pulses);
}

float FloatAnim::WaveSmoothed(float value, bool smoothOnlyForZero) {
    if (smoothOnlyForZero) return WaveSmoothedForZero(value);
    // Wave01 is level where it touches 0, at whole values, so the sign can flip there without a
    // kink: 0.5 gives 1 and 1.5 gives -1.
    const bool belowZero = (value < 0) != (ModulusAbs(value, 2) > 1);
    return belowZero ? -Wave01(value) : Wave01(value);
}

float FloatAnim::WaveSmoothedForZero(float value) {
    // The slower sine is 1 at 0.5, 0 at 1 and -1 at 1.5, so it joins the other curve at its peaks.
    // WaveSmoothed is called with its default of false and does not call back.
    return IsWithin(ModulusAbs(value, 2), 0.5f, 1.5f) ? Wave11(value / 2) : WaveSmoothed(value);
}

float FloatAnim::WaveSection(float value, float waveStartPercent, float waveEndPercent,
                             float outputStartPercent, float outputEndPercent, float amplitude,
                             float valueShift) {
    if (waveStartPercent != outputStartPercent || waveEndPercent != outputEndPercent) {
        value = ThroughPercent(value, outputStartPercent, outputEndPercent, waveStartPercent, waveEndPercent);
    }
    return Wave11(value) * amplitude + valueShift;
}

float FloatAnim::Ribbon(float value, float smoothPoint) {
    // Exactly 1 is not wrapped, so the curve ends on 1 instead of dropping to 0.
    if (value > 1) value = Modulus1(value);
    if (IsNotBetween01(smoothPoint)) smoothPoint = 0.5f;
    // The first quarter of a sine climbs to its crest at the smooth point, and the last quarter
    // climbs on from a trough, so both are level where they meet.
    if (value < smoothPoint) return WaveSection(value, 0, 0.25f, 0, smoothPoint, smoothPoint, 0);
    return WaveSection(value, 0.75f, 1, smoothPoint, 1, 1 - smoothPoint, 1);
}

float FloatAnim::SteppedWave01(float value, int steps) {
    if (steps < 2) return Wave01(value / 2);
    float intoStep = 0;
    // With 4 steps, 0.375 is 1 step done and 0.5 into the next, which gives (1 + 0.5) / 4. Half a
    // Wave01 period makes each rise.
    const float stepsDone = MultiplesAsFloat(1, steps * value, &intoStep);
    return (stepsDone + Wave01(intoStep / 2)) / steps;
}

float FloatAnim::Pulse01(float value, float waveLength) {
    return std::sin(Clamp01(value / waveLength) * Pi);
}

float FloatAnim::Pulse11(float value, float waveLength) {
    return Wave11(value / waveLength);
}

float FloatAnim::PulseWeighted(float value, float pulseCrestsAt, float smoothCrestDistance) {
    return CalculatePulseWeighted(value, pulseCrestsAt, smoothCrestDistance);
}

float FloatAnim::CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt,
                                        std::optional<float> smoothCrestDistance) {
    const float crest = pulseCrestsAt.value_or(0.5f);
    // A crest outside 0 to 1 also gives the even pulse, which ignores the smoothing and repeats
    // past 1.
    const bool even = crest == 0.5f || IsNotBetween01(crest);
    const float angle =
        even ? TwoPi * value : PulseAngle(value, crest, Clamp01(smoothCrestDistance.value_or(0)));
    return (1 - std::cos(angle)) / 2;
}

float FloatAnim::Overshoot(float value, float valueToOvershootTo, float whenToPass1) {
    if (IsNotWithin01(whenToPass1)) whenToPass1 = 0.5f;
    const float pulse = PulseWeighted(value, whenToPass1);
    // Both sides equal valueToOvershootTo where the pulse is 1. After that only the difference
    // from 1 fades with the pulse.
    return value < whenToPass1 ? pulse * valueToOvershootTo : (valueToOvershootTo - 1) * pulse + 1;
}

float FloatAnim::Impact(float value, float reboundAmmount, float whenToFirstHit1) {
    // Runs from -1 at the start to 0 at the hit, so the hit time must not be 0. A quarter of a
    // sine then climbs from 0 to 1.
    const float sinceHit = (value - whenToFirstHit1) / whenToFirstHit1;
    if (value <= whenToFirstHit1) return 1 + Wave11(sinceHit / 4);

    if (IsNotWithin01(reboundAmmount)) reboundAmmount = defaultReboundAmmount;
    // For a hit at any of the three quarters, this fits exactly one dip into the time that is left.
    const float periods = std::pow(3.0f, std::floor(4 * whenToFirstHit1) - 1) / 6;
    // For a hit at 0.25, sinceHit ends at 3 and periods is 1 / 6, which makes half a sine: down by
    // reboundAmmount and back to 1 at the end.
    return 1 - reboundAmmount * Wave11(sinceHit * periods);
}

float FloatAnim::ImpactEarly(float value, float reboundAmmount) {
    return Impact(value, reboundAmmount, 0.25f);
}

float FloatAnim::ImpactLate(float value, float reboundAmmount) {
    return Impact(value, reboundAmmount, 0.75f);
}

float FloatAnim::ToPeriods(float value, float restRatio) {
    // With a restRatio of 3 the run takes the first quarter of the period: 0.125 gives 0.5, and
    // 0.25 already gives 1.
    return Min(1, Modulus1(value) * (restRatio + 1));
}

float FloatAnim::Blip(float value, float restRatio) {
    return Pulse01(ToPeriods(value, restRatio));
}

float FloatAnim::Bleep(float value, float restRatio) {
    return Wave01(ToPeriods(value, restRatio));
}

bool FloatAnim::AnimElapsed(float* timer, float maxTime, float* animPercent, bool inversePercent) {
    return AnimElapsed(timer, maxTime, animPercent, false, false, inversePercent);
}

bool FloatAnim::AnimElapsed(float* timer, float maxTime, float* animPercent, bool smoothPercentStart,
                            bool smoothPercentEnd, bool inversePercent) {
    *timer -= engine::Time::SmoothDeltaTime();
    const bool elapsed = *timer <= 0;
    // Stopping at 0 keeps an overrun out of the timer, and the division below is skipped once it
    // has run out.
    if (elapsed) *timer = 0;
    // What is left runs backwards, so its ends are eased the other way round.
    const float left = elapsed ? 0 : Smooth(*timer / maxTime, smoothPercentEnd, smoothPercentStart);
    *animPercent = inversePercent ? left : Inverse(left);
    return elapsed;
}

}  // namespace mathutils
