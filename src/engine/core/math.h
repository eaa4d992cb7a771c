#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: +x right, +y up, +z forward. Angles are in degrees. Vectors start at zero
/// and quaternions at the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The point a fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that turns +z towards `forward` and keeps +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

/// An upright rectangle, from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
