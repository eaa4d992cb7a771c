#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;  // Ten per cent past the mark.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Played backwards, this is a ball that drops for one unit of time and bounces three times, each bounce half
/// as long as the one before.
float Bounce(float t) {
    constexpr float DROPS_IN_ALL = 2.75f;
    float fromApex = (1 - t) * DROPS_IN_ALL;
    float halfArc = 1;
    while (fromApex > halfArc && halfArc > 0.125f) {
        fromApex -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return halfArc * halfArc - fromApex * fromApex;
}

/// The `In` form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 8> FAMILIES{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    Back,
    Elastic,
    Bounce,
};

enum Form { In, Out, InOut, FORM_COUNT };

static_assert(int(Ease::InOutBounce) - int(Ease::InSine) + 1 == FAMILIES.size() * FORM_COUNT);

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time >= 1) return 1;
    if (time <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = FAMILIES.at(index / FORM_COUNT);
    switch (index % FORM_COUNT) {
        case In: return in(time);
        case Out: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace engine
