#pragma once

#include "engine/core/math.h"

/// Distances, and a few formulas for curves and cameras.
namespace mathutils {

float Hypotenuse(float a, float b);
float Hypotenuse(engine::Vec2 sides);
int HypotenuseInt(int a, int b);

/// Along a line; without `returnAbs` it is the signed a - b.
float Distance(float a, float b, bool returnAbs = true);
/// Between the vector's x and its y.
float Distance(engine::Vec2 values);
int DistanceInt(int a, int b);
int DistanceAsInt(float a, float b);
int DistanceAsInt(engine::Vec2 values);

// In a plane and in space. Loose coordinates go axis by axis, not point by point.

float Distance(float firstX, float secondX, float firstY, float secondY);
int DistanceAsInt(float firstX, float secondX, float firstY, float secondY);
/// The distance without its fraction.
float DistanceInt(int firstX, int secondX, int firstY, int secondY);
float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ, float secondZ);
float Distance(engine::Vec3 first, engine::Vec3 second);
float Distance(engine::Vec3 first, float secondX, float secondY, float secondZ);
float Distance(float firstX, float firstY, float firstZ, engine::Vec3 second);

/// The height of an arch that is `maxY` high at 0 and meets the ground at plus and minus `startPosX`.
float MathParabola(float startPosX, float maxY, float posX);

/// How far the value is from the median; when `normalized`, in units of the way from there to `minOrMax`.
float ToDeviation(float value, float minOrMax, float median, bool normalized);

/// The distance at which a height of 1 fills a view of this many degrees.
float ToZollyDistance(float fieldOfView);
/// How far a camera must back away to keep its subject's size while the view changes (a dolly zoom).
float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting = 1,
                      float multIfGreaterThanStarting = 1);

}  // namespace mathutils
