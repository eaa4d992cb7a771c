/*
 * Pins down the conventions of rotations and hex colours, and that fresh random seeds use their
 * upper half.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Math, PositiveAnglesTurnClockwiseSeenAlongTheAxis) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * FORWARD, -UP), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(RIGHT) * FORWARD, RIGHT), 1e-5f);
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    // At {90, 40, 0} yaw and roll turn about the same line, so the trip succeeds only if the whole
    // turn comes back as yaw.
    for (Vec3 angles : {Vec3{10, 20, 30}, Vec3{0, 0, 315}, Vec3{300, 200, 100}, Vec3{90, 40, 0}}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Color, ParsesShortAndLongHexForms) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#00FF0000"), (Color{0, 1, 0, 0}));
    // "#-10000" has a valid length, so only a check of each character refuses the sign.
    for (const char* bad : {"", "f00", "#ff", "#ff000", "#gg0000", "#-10000"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

// The install's distinct id comes from this seed: 32 bits of chance would make ids meet across installs.
TEST(Random, AFreshSeedFillsAllItsBits) {
    uint64_t high = 0;
    // One seed's upper half could be zero by chance, but hardly four in a row.
    for (int i = 0; i < 4; ++i) high |= Random::FreshSeed() >> 32;
    EXPECT_NE(high, 0u);
}

}  // namespace
}  // namespace engine
