#pragma once

#include <optional>

#include "engine/core/math.h"
#include "mathutils/number.h"

/// Clamps. Those of a number may be followed by `bool* wasWithin`, or by
/// `bool* wasBelowMin, bool* wasAboveMax`.
namespace mathutils {

namespace detail {

constexpr void ReportSide(bool, bool) {}
constexpr void ReportSide(bool below, bool above, bool* wasWithin) {
    Put(wasWithin, !below && !above);
}
constexpr void ReportSide(bool below, bool above, bool* wasBelowMin, bool* wasAboveMax) {
    Put(wasBelowMin, below);
    Put(wasAboveMax, above);
}

}  // namespace detail

/// The maximum is tested first, so it wins when the bounds are reversed.
constexpr auto Clamp(Number auto value, Number auto minimum, Number auto maximum, OutFlag auto... flags) {
    const bool above = value > maximum;
    const bool below = !above && value < minimum;
    detail::ReportSide(below, above, flags...);
    return above ? maximum : below ? minimum : value;
}

/// An absent bound sets no limit.
constexpr float Clamp(float value, std::optional<float> minimum, std::optional<float> maximum) {
    if (maximum && value > *maximum) return *maximum;
    return minimum && value < *minimum ? *minimum : value;
}

/// Never gives a negative zero.
constexpr auto Clamp01(Number auto value, OutFlag auto... flags) {
    return Clamp(value == 0 ? 0 : value, 0, 1, flags...);
}
constexpr auto Clamp11(Number auto value, OutFlag auto... flags) {
    return Clamp(value, -1, 1, flags...);
}

// Vectors: every component alike.

template <glm::length_t N>
glm::vec<N, float> Clamp(glm::vec<N, float> vector, float minimum, float maximum) {
    for (glm::length_t i = 0; i < N; ++i) vector[i] = Clamp(vector[i], minimum, maximum);
    return vector;
}
template <glm::length_t N>
glm::vec<N, float> Clamp01(glm::vec<N, float> vector) {
    return Clamp(vector, 0, 1);
}
template <glm::length_t N>
glm::vec<N, float> Clamp11(glm::vec<N, float> vector) {
    return Clamp(vector, -1, 1);
}

// In place.

constexpr void Clamp(Number auto* value, auto... rest) {
    *value = Clamp(*value, rest...);
}
constexpr void Clamp01(Number auto* value, OutFlag auto... flags) {
    *value = Clamp01(*value, flags...);
}
constexpr void Clamp11(Number auto* value, OutFlag auto... flags) {
    *value = Clamp11(*value, flags...);
}

}  // namespace mathutils
