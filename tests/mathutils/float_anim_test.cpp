/*
 * Checks easing curves, waves, pulses and a countdown timer against numbers worked out by hand,
 * and the smoothed frame time against a stepped world. Pure functions are listed in tables
 * compared within 1e-4. The timer and the frame time read the current world's clock, so those
 * tests make a world and step it before calling anything.
 */
#include "mathutils/float_anim.h"

#include "engine/scene/world.h"
#include "mathutils/cases.h"
#include "mathutils/frame_rate.h"

namespace mathutils {
namespace {

using Anim = FloatAnim;

TEST(FloatAnim, Easing) {
    // The default eases out: PowerSmooth gives 1 - 0.5^3 = 0.875, and Smooth(1/3) is the sine of
    // 30 degrees. The flags choose easing at the start and at the end; with neither, the value
    // passes through. A power applies before the curve: 0.5^2 = 0.25, and 1 - cos(22.5 degrees) =
    // 0.07612.
    ExpectNear({
        {Anim::PowerSmooth(0.5f, 3), 0.875},
        {Anim::PowerSmooth(0.3f, true, true, 1), 0.3},
        {Anim::PowerSmooth(0.25f, true, true, 2), 0.125},
        {Anim::PowerSmooth(0.75f, true, true, 2), 0.875},
        {Anim::Smooth(0), 0},
        {Anim::Smooth(1 / 3.0f), 0.5},
        {Anim::Smooth(2 / 3.0f, true, false), 0.5},
        {Anim::Smooth(1 / 3.0f, true, true), 0.25},
        {Anim::Smooth(0.5f, true, false, 2), 0.07612},
        {Anim::Smooth(0.3f, false, false, 2), 0.3},
    });
}

TEST(FloatAnim, Waves) {
    // Wave01 takes a period, so 2 of 4 is the crest. Its last argument is a power that flattens
    // the crest: a quarter of the way is 0.5, and 1 - 0.5^2 = 0.75. WaveSmoothed takes 2 for a
    // full turn and accepts negative time.
    ExpectNear({
        {Anim::Wave11(0.25f), 1},
        {Anim::Wave11(0.5f), 0},
        {Anim::Wave11(1.75f), -1},
        {Anim::Wave01(0), 0},
        {Anim::Wave01(2, 4), 1},
        {Anim::Wave01(1, 4, 2), 0.75},
        {Anim::WaveSmoothed(0.5f), 1},
        {Anim::WaveSmoothed(1.5f), -1},
        {Anim::WaveSmoothed(-0.5f), -1},
        {Anim::WaveSmoothed(0.25f, true), 0.5},
        {Anim::WaveSmoothed(1.25f, true), -0.70711},
        {Anim::WaveSection(3, 0, 0.25f, 1, 3, 2, 5), 7},
        {Anim::Ribbon(0.1f, 0.3f), 0.15},
        {Anim::Ribbon(1.5f, 7), 0.5},
        {Anim::Ribbon(1), 1},
        {Anim::SteppedWave01(0.5f, 0), 0.5},
        {Anim::SteppedWave01(0.3125f, 4), 0.28661},
    });
}

TEST(FloatAnim, AWaveSpansItsBoundsFromItsStartingValue) {
    // Bounds may come in either order. Without a starting value, 10 to 20 starts at 10, yet -1 to
    // 1 runs like Wave11. Bounds that meet give their one value.
    ExpectNear({
        {Anim::Wave(0, 10, 20, 15), 15},
        {Anim::Wave(0.25f, 10, 20, 15), 20},
        {Anim::Wave(0.75f, 20, 10, 15), 10},
        {Anim::Wave(0, 10, 20), 10},
        {Anim::Wave(0.1f, -1, 1), Anim::Wave11(0.1f)},
        {Anim::Wave(0.3f, 4, 4), 4},
    });
}

TEST(FloatAnim, PulsesAndImpacts) {
    // A pulse plays once and is 0 outside its duration, unlike a wave. For PulseWeighted and
    // Overshoot the weight is the moment of the peak; 7 or -1 acts like a peak at the middle, so
    // 0.25 is halfway up. Impact reaches 1 at half time and then dips to 0.75, unless its last
    // argument is 0.
    ExpectNear({
        {Anim::Pulse01(-1), 0},
        {Anim::Pulse01(1, 2), 1},
        {Anim::Pulse01(1.5f), 0},
        {Anim::Pulse11(3, 4), -1},
        {Anim::PulseWeighted(0.25f, 7), 0.5},
        {Anim::PulseWeighted(0.1f, 0.2f), 0.5},
        {Anim::PulseWeighted(0.15f, 0.2f), 0.94096},
        {Anim::PulseWeighted(0.85f, 0.8f), 0.94096},
        {Anim::PulseWeighted(0.85f, 0.8f, 0), 0.85355},
        {Anim::Overshoot(0.7f, 1.2f, 0.7f), 1.2},
        {Anim::Overshoot(0.25f, 1.2f, -1), 0.6},
        {Anim::Overshoot(1, 1.2f, 0.7f), 1},
        {Anim::Impact(0), 0},
        {Anim::Impact(0.5f), 1},
        {Anim::Impact(0.75f), 0.75},
        {Anim::Impact(0.75f, 3), 0.75},
        {Anim::Impact(0.75f, 0), 1},
        {Anim::ImpactEarly(0.625f, 0.1f), 0.9},
        {Anim::ImpactLate(0.875f), 0.75},
        {Anim::ImpactLate(1), 1},
        {Anim::Blip(1.25f, 1), 1},
        {Anim::Bleep(0.75f, 1), 0},
    });
}

TEST(FloatAnim, InPlaceFormsReplaceTheValue) {
    // Each variable goes in as the time and comes out as the result, so it can be used once.
    float smooth = 0.5f, power = 0.5f, wave = 0, wave01 = 1, wave11 = 0.75f, pulse01 = 1, pulse11 = 0.25f;
    Anim::Smooth(&smooth, true, false, 2);
    Anim::PowerSmooth(&power, 3);
    // With no starting value this form begins at the lower bound, -1.
    Anim::Wave(&wave, -1, 1);
    Anim::Wave01(&wave01, 4, 2);
    Anim::Wave11(&wave11);
    Anim::Pulse01(&pulse01, 6);
    Anim::Pulse11(&pulse11);
    ExpectNear({{smooth, 0.07612},
                {power, 0.875},
                {wave, -1},
                {wave01, 0.75},
                {wave11, -1},
                {pulse01, 0.5},
                {pulse11, 1}});
}

TEST(FloatAnim, ATimerCountsDownByTheFrameTime) {
    engine::World world;
    // AnimElapsed takes this 0.2 off the timer at every call, so 0.9 becomes 0.7, 0.5 and 0.3 in
    // the table below.
    world.Step(0.2);
    float timer = 0.9f, percent = 0;
    // The rows lean on the order of evaluation: each `percent` is copied right after the call
    // above it. The elapsed part is 0.3, then 0.5 eased to 1 - cos(45 degrees) = 0.29289. A lone
    // flag reverses the last one, from 0.7 to 0.3.
    ExpectNear({
        {Anim::AnimElapsed(&timer, 1, &percent), false},
        {percent, 0.3},
        {Anim::AnimElapsed(&timer, 1, &percent, true, false), false},
        {percent, 0.29289},
        {Anim::AnimElapsed(&timer, 1, &percent, true), false},
        {percent, 0.3},
    });
    // Less time is left than one frame takes, so the timer stops at 0 instead of going negative.
    timer = 0.1f;
    ExpectNear({{Anim::AnimElapsed(&timer, 1, &percent), true}, {percent, 1}, {timer, 0}});
}

TEST(FrameRate, TheSmoothedFrameTimeSoftensAHitchAndIsCapped) {
    engine::World world;
    world.Step(0.01);
    world.Step(0.06);
    // A new frame weighs one fifth: 0.8 * 0.01 + 0.2 * 0.06 = 0.02.
    EXPECT_FLOAT_EQ(SmoothedDeltaTime(), 0.02f);

    // The minimum rate outlives the world, so it is put back for the tests that follow.
    const float usual = FrameRateMin();
    SetFrameRateMin(60);
    // 60 frames a second allow at most 0.01667, which is less than the smoothed 0.02.
    EXPECT_FLOAT_EQ(SmoothedDeltaTime(), 1 / 60.0f);
    SetFrameRateMin(usual);
}

}  // namespace
}  // namespace mathutils
