/*
 * Compares floats, converts rotations to and from angles or directions, and fits boxes around
 * transformed ones.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor of a few denormals lets 0 equal 0, which a strict comparison with a tolerance of 0
    // would deny.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, cosPitch), 0, 0};
    if (cosPitch > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // atan2 gives -180 to 180 degrees, so -90 becomes 270, while 0 goes through 360 and back to 0.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return {};
    forward = glm::normalize(forward);
    // An `up` that is zero or parallel to `forward` leaves the sideways axis undefined, so a world
    // axis well away from `forward` replaces it.
    if (glm::length(glm::cross(up, forward)) < 1e-6f) up = std::abs(forward.z) < 0.9f ? FORWARD : UP;
    return glm::quatLookAtLH(forward, up);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Absolute values add up to the farthest corner along each world axis, whichever way the box's
    // own axes turn.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace engine
