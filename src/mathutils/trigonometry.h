#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "mathutils/number.h"

/// Angles are in radians unless the name says degrees.
namespace mathutils {

constexpr float ToRadians(float degrees) {
    return degrees * Pi / 180;
}
constexpr float ToDegrees(float radians) {
    return radians * 180 / Pi;
}

inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float SinFromDegrees(float degrees) {
    return Sin(ToRadians(degrees));
}
inline float CosFromDegrees(float degrees) {
    return Cos(ToRadians(degrees));
}
inline float TanFromDegrees(float degrees) {
    return Tan(ToRadians(degrees));
}

// Of a ratio, or of the two sides that make it.

inline float ArcSin(float opposite, float hypotinuse = 1) {
    return std::asin(opposite / hypotinuse);
}
inline float ArcCos(float adjacent, float hypotinuse = 1) {
    return std::acos(adjacent / hypotinuse);
}
/// Not atan2: the result lies between -pi/2 and pi/2.
inline float ArcTan(float opposite, float adjacent = 1) {
    return std::atan(opposite / adjacent);
}
inline float ArcSinInDegrees(float opposite, float hypotinuse = 1) {
    return ToDegrees(ArcSin(opposite, hypotinuse));
}
inline float ArcCosInDegrees(float adjacent, float hypotinuse = 1) {
    return ToDegrees(ArcCos(adjacent, hypotinuse));
}
inline float ArcTanInDegrees(float opposite, float adjacent = 1) {
    return ToDegrees(ArcTan(opposite, adjacent));
}

// Points on ellipses and circles about the origin.

inline engine::Vec2 FromEliptical(float radians, float xRadius, float yRadius) {
    return {Cos(radians) * xRadius, Sin(radians) * yRadius};
}
inline engine::Vec2 FromEliptical(float radians, engine::Vec2 radii) {
    return FromEliptical(radians, radii.x, radii.y);
}
inline engine::Vec2 FromPollar(float radians, float radius) {
    return FromEliptical(radians, radius, radius);
}
inline engine::Vec2 FromCircular(float radians, float radius) {
    return FromPollar(radians, radius);
}
inline engine::Vec2 FromCircular(float radians, float xRadius, float yRadius) {
    return FromEliptical(radians, xRadius, yRadius);
}
inline engine::Vec2 FromCircular(float radians, engine::Vec2 radii) {
    return FromEliptical(radians, radii);
}

/// On an ellipse that passes through the origin at angle 0.
inline engine::Vec2 FromCurvedX(float radians, float xRadius, float yRadius) {
    return {(Cos(radians) - 1) * xRadius, Sin(radians) * yRadius};
}
inline engine::Vec2 FromCurvedX(float radians, float radius) {
    return FromCurvedX(radians, radius, radius);
}

}  // namespace mathutils
