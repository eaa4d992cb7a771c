/*
 * Draws numbers, points and directions from one 64-bit state. Value, Range and the shapes all
 * build on Next, so the order of calls decides what each returns.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {

namespace {
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

uint64_t Random::FreshSeed() {
    std::random_device device;  // Gives 32 bits a draw.
    const uint64_t high = device();
    return high << 32 | device();
}

uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // The top 24 bits fit a float exactly; dividing by the largest such value makes both 0 and 1
    // possible.
    return static_cast<float>(Next() >> 40) / ((1 << 24) - 1);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, FULL_TURN);
    // The square root spreads points evenly over the area; without it they would crowd around the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Slices of a sphere of equal height have equal area, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, FULL_TURN);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
