#pragma once

#include <optional>

#include "engine/core/math.h"
#include "mathutils/arrays.h"

namespace mathutils {

/// Random picks from a generator of its own, so that seeding it leaves the rest of the program alone.
/// Every range includes both its ends. Main thread only.
struct Randomizer {
    /// Added to the top of an integer range, so that truncation can reach it.
    static constexpr float randIntSpacer = 0.4f;
    /// The seed taken at the first draw, unless SeedRandom came before it; without one, the time is taken.
    static inline std::optional<int> randomSeed = 35;

    static void SeedRandom(int seed);
    /// From 0 to 1. Every pick below is made from this.
    static float GetSeededRandomValue();

    static float GetRandom(float maximum = 1);
    static float GetRandom(float minimum, float maximum);
    /// From -maximum to maximum.
    static float GetRandomSigned(float maximum = 1);
    /// A magnitude from the range, with either sign.
    static float GetRandomSigned(float minimum, float maximum);
    /// Up to `deviation` to either side of `center`.
    static float GetRandomWeight(float deviation, float center);

    static bool FlipACoin();
    /// True with the given probability.
    static bool RollAgainst(float probabilityValue);
    static float GetRandomSign();
    static int GetRandomIntSign();
    /// Not random at all: -1, 1, -1, 1 and so on.
    static int GetRandomOne();

    /// A truncated draw, so not even: `max` comes up less often than the rest, and a negative `max` may be
    /// passed by one.
    static int GetRandomInt(int min, int max);
    static int GetRandomInt(int max);
    /// GetRandom, truncated.
    static int GetRandomInt(float min, float max);
    static int GetRandomInt(float max);
    static int GetRandomIndex(int arrayLength, int minIndex = 0);
    static int GetRandomEnumAsInt(int minEnumValue, int maxEnumValue);

    static engine::Vec3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                         float maxZ);
    static engine::Vec3 GetRandomVector3(engine::Vec3 min, engine::Vec3 max);
    /// Each axis from 0, or with `includeNegatives` from minus its maximum.
    static engine::Vec3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives = false);

    /// Throws std::out_of_range for an empty array.
    static auto GetRandomEntry(const Array auto& array, int minIndex = 0) {
        return detail::At(array, GetRandomIndex(GetLength(array), minIndex));
    }
    /// An empty array gives the element type's default.
    template <Array A>
    static std::ranges::range_value_t<A> RandomEntry(const A& array,
                                                     int maxIndex = std::numeric_limits<int>::max()) {
        if (std::ranges::empty(array)) return {};
        return detail::At(array, GetRandomInt(std::min(maxIndex, GetLength(array) - 1)));
    }
    /// So does an absent one.
    template <Array A>
    static std::ranges::range_value_t<A> RandomEntry(const A* array, auto... maxIndex) {
        if (!array) return {};
        return RandomEntry(*array, maxIndex...);
    }

    /// Trails `weight` by `margin` up to the foldpoint, then falls to 0 at a weight of 1.
    static float GetMinimumAppetite(float foldpoint, float margin, float weight);
    /// From the minimum appetite to `weight`.
    static float GetRandomAppetite(float foldpoint, float margin, float weight);
    static float GetRandomSignedAppetite(float foldpoint, float margin, float weight);
    /// Rises to 1 at the target, then falls, passing 0 at `forgiveness` beyond it.
    static float GetTrustReward(float weight, float targetWeight, float forgiveness = 0.2f);
};

/// A fixed chance to roll against.
struct RandomRoller {
    float chance = 0;

    bool Roll() const { return Randomizer::RollAgainst(chance); }
};

}  // namespace mathutils
