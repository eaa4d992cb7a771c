#pragma once

#include <cstdint>
#include <ranges>

#include "engine/core/math.h"

namespace engine {

/// A small, fast generator (SplitMix64) that gives the same numbers for a seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The generator that the whole program shares; the host seeds it. Main thread only.
    static Random& Shared();

    void Seed(uint64_t seed) { _state = seed; }
    /// 64 bits from the system's entropy, for a generator that must differ from one start to the next.
    static uint64_t FreshSeed();

    /// 64 random bits.
    uint64_t Next();
    /// From 0 to 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max) { return Lerp(min, max, Value()); }

    /// One of the items, each as likely as the others; there must be at least one.
    template <std::ranges::random_access_range Items>
    decltype(auto) OneOf(Items&& items) {
        return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
    }

    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

}  // namespace engine
