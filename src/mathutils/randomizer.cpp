/*
 * Turns one shared stream of values from 0 to 1 into floats, integers, signs, indices and vectors.
 * Every draw goes through GetSeededRandomValue, which creates the generator on first use unless
 * SeedRandom has already done so. Because the generator is shared, an added, removed or reordered
 * draw changes all the picks that follow it for a given seed.
 */
#include "mathutils/randomizer.h"

#include <chrono>

#include "engine/core/random.h"
#include "mathutils/scalar.h"

namespace mathutils {

using engine::Vec3;

namespace {

/// Absent until it has been seeded.
std::optional<engine::Random> generator;

}  // namespace

void Randomizer::SeedRandom(int seed) {
    // Replaces a generator already in use, so the sequence starts again from this seed.
    generator.emplace(seed);
}

float Randomizer::GetSeededRandomValue() {
    // Once a generator exists, a change to randomSeed has no effect.
    if (!generator)
        generator.emplace(randomSeed ? *randomSeed
                                     : std::chrono::system_clock::now().time_since_epoch().count());
    return generator->Value();
}

float Randomizer::GetRandom(float maximum) {
    return GetSeededRandomValue() * maximum;
}

float Randomizer::GetRandom(float minimum, float maximum) {
    return Lerp(minimum, maximum, GetSeededRandomValue());
}

float Randomizer::GetRandomSigned(float maximum) {
    return 2 * GetRandom(maximum) - maximum;
}

float Randomizer::GetRandomSigned(float minimum, float maximum) {
    // Two draws, the magnitude first and then the sign.
    const float magnitude = GetRandom(minimum, maximum);
    return magnitude * GetRandomSign();
}

float Randomizer::GetRandomWeight(float deviation, float center) {
    return GetRandom(center - deviation, center + deviation);
}

bool Randomizer::FlipACoin() {
    return RollAgainst(0.5f);
}

bool Randomizer::RollAgainst(float probabilityValue) {
    return probabilityValue >= GetSeededRandomValue();
}

float Randomizer::GetRandomSign() {
    return BoolTo11(FlipACoin());
}

int Randomizer::GetRandomIntSign() {
    return BoolTo11Int(FlipACoin());
}

int Randomizer::GetRandomOne() {
    static unsigned count = 0;
    // The first call sees 0 and gives -1. The unsigned count wraps after an even number of calls,
    // so the signs still alternate.
    return BoolTo11Int(count++ % 2 == 1);
}

int Randomizer::GetRandomInt(int min, int max) {
    // In floats, large bounds would be rounded to values outside the range.
    const double top = static_cast<double>(max) + randIntSpacer;
    // For 0 to 3 the top is about 3.4: a draw of 0.5 gives 1.7, cut to 1, and a draw of 0.9 gives
    // 3.06, cut to 3.
    return detail::Truncate(min + (top - min) * GetSeededRandomValue());
}

int Randomizer::GetRandomInt(int max) {
    return GetRandomInt(0, max);
}

int Randomizer::GetRandomInt(float min, float max) {
    return detail::Truncate(GetRandom(min, max));
}

int Randomizer::GetRandomInt(float max) {
    // The 0.0f selects the float overload; a plain 0 would make the call ambiguous.
    return GetRandomInt(0.0f, max);
}

int Randomizer::GetRandomIndex(int arrayLength, int minIndex) {
    return GetRandomInt(minIndex, detail::LastIndex(arrayLength));
}

int Randomizer::GetRandomEnumAsInt(int minEnumValue, int maxEnumValue) {
    return GetRandomInt(minEnumValue, maxEnumValue);
}

Vec3 Randomizer::GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
    return GetRandomVector3(Vec3(minX, minY, minZ), Vec3(maxX, maxY, maxZ));
}

Vec3 Randomizer::GetRandomVector3(Vec3 min, Vec3 max) {
    Vec3 point;
    // Takes one draw an axis, in the order x, y, z.
    for (int axis = 0; axis < 3; ++axis) point[axis] = GetRandom(min[axis], max[axis]);
    return point;
}

Vec3 Randomizer::GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives) {
    const Vec3 max(maxX, maxY, maxZ);
    return GetRandomVector3(includeNegatives ? -max : Vec3(0), max);
}

float Randomizer::GetMinimumAppetite(float foldpoint, float margin, float weight) {
    if (weight < foldpoint) return Max(weight - margin, 0);
    // With a foldpoint of 0.8 and a margin of 0.2, a weight of 0.5 gives 0.3 above, while 0.9 is
    // halfway from the foldpoint to 1 and gives 0.6 * 0.5 = 0.3. Both branches meet at 0.6.
    return (foldpoint - margin) * ToPercent(weight, foldpoint, 1, true);
}

float Randomizer::GetRandomAppetite(float foldpoint, float margin, float weight) {
    return GetRandom(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float Randomizer::GetRandomSignedAppetite(float foldpoint, float margin, float weight) {
    return GetRandomSigned(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float Randomizer::GetTrustReward(float weight, float targetWeight, float forgiveness) {
    if (weight <= targetWeight) return weight / targetWeight;
    // With a target of 0.5 and a forgiveness of 0.2, a weight of 0.6 gives 0.5 and one of 0.8
    // gives -0.5, as nothing clamps the result.
    return ThroughPercent(weight, targetWeight, targetWeight + forgiveness, 1, 0);
}

}  // namespace mathutils
