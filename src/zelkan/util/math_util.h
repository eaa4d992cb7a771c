#pragma once

#include <concepts>
#include <numeric>

#include "engine/core/math.h"

namespace zelkan::util {

/// Comparisons that forgive a float its rounding, and a few small functions.
struct MathUtil {
    /// Equal to within a millionth of the larger magnitude.
    static bool Eq(float a, float b) { return engine::Approximately(a, b); }
    /// Doubles must be the same finite number.
    static bool Eq(double a, double b) { return a - b == 0; }

    // clang-format off
    template <std::floating_point T> static bool Ne(T a, T b) { return !Eq(a, b); }
    template <std::floating_point T> static bool Gt(T a, T b) { return a > b && !Eq(a, b); }
    template <std::floating_point T> static bool Lt(T a, T b) { return a < b && !Eq(a, b); }
    template <std::floating_point T> static bool Ge(T a, T b) { return a > b || Eq(a, b); }
    template <std::floating_point T> static bool Le(T a, T b) { return a < b || Eq(a, b); }
    // clang-format on

    /// The greatest common divisor; 0 unless both are positive.
    static constexpr int Gcd(int a, int b) { return a > 0 && b > 0 ? std::gcd(a, b) : 0; }

    static constexpr double Clamp(double value, double min, double max) {
        return value < min ? min : value > max ? max : value;
    }

    /// Carries `val` from one range over to another, without clamping.
    static constexpr float Remap(float val, float in1, float in2, float out1, float out2) {
        return engine::Lerp(out1, out2, (val - in1) / (in2 - in1));
    }
};

}  // namespace zelkan::util
