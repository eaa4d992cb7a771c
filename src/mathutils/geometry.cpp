/*
 * Measures distances on a line, in a plane and in space, and adds formulas for an arch, a
 * deviation and a camera. The plane form is the hypotenuse of the two axis differences, and the
 * space form is the hypotenuse of that result and the third difference. The AsInt forms cut the
 * fraction off the float result.
 */
#include "mathutils/geometry.h"

#include <cmath>

#include "mathutils/scalar.h"
#include "mathutils/trigonometry.h"

namespace mathutils {

using namespace detail;
using engine::Vec2;
using engine::Vec3;

float Hypotenuse(float a, float b) {
    return std::hypot(a, b);
}

float Hypotenuse(Vec2 sides) {
    return Hypotenuse(sides.x, sides.y);
}

int HypotenuseInt(int a, int b) {
    return Truncate(std::hypot(a, b));
}

float Distance(float a, float b, bool returnAbs) {
    return returnAbs ? Abs(a - b) : a - b;
}

float Distance(Vec2 values) {
    return Distance(values.x, values.y);
}

int DistanceInt(int a, int b) {
    // Subtracts in a wider type, since 2000000000 and -2000000000 are further apart than an int
    // can hold.
    return Narrow(Magnitude(Widen(a) - b));
}

int DistanceAsInt(float a, float b) {
    return Truncate(Distance(a, b));
}

int DistanceAsInt(Vec2 values) {
    return Truncate(Distance(values));
}

float Distance(float firstX, float secondX, float firstY, float secondY) {
    return Hypotenuse(firstX - secondX, firstY - secondY);
}

int DistanceAsInt(float firstX, float secondX, float firstY, float secondY) {
    return Truncate(Distance(firstX, secondX, firstY, secondY));
}

float DistanceInt(int firstX, int secondX, int firstY, int secondY) {
    return HypotenuseInt(DistanceInt(firstX, secondX), DistanceInt(firstY, secondY));
}

float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ, float secondZ) {
    return Hypotenuse(Distance(firstX, secondX, firstY, secondY), firstZ - secondZ);
}

float Distance(Vec3 first, Vec3 second) {
    return Distance(first.x, second.x, first.y, second.y, first.z, second.z);
}

float Distance(Vec3 first, float secondX, float secondY, float secondZ) {
    return Distance(first, Vec3(secondX, secondY, secondZ));
}

float Distance(float firstX, float firstY, float firstZ, Vec3 second) {
    return Distance(Vec3(firstX, firstY, firstZ), second);
}

float MathParabola(float startPosX, float maxY, float posX) {
    // With startPosX 2 and maxY 4, a posX of 1 gives 4 - 4 / 4 * 1 = 3. startPosX must not be 0.
    return maxY - maxY / Squared(startPosX) * Squared(posX);
}

float ToDeviation(float value, float minOrMax, float median, bool normalized) {
    // The divisor has no sign, so a value below the median stays negative: with a median of 10 and
    // a bound of 20, 5 gives -0.5. The two must differ.
    return normalized ? (value - median) / Distance(median, minOrMax) : value - median;
}

float ToZollyDistance(float fieldOfView) {
    // Half the height over the tangent of half the view: 90 degrees give 0.5 / 1 = 0.5.
    return 0.5f / TanFromDegrees(fieldOfView / 2);
}

float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                      float multIfGreaterThanStarting) {
    const float factor =
        fieldOfView < startingFieldOfView ? multIfLesserThanStarting : multIfGreaterThanStarting;
    // A wider view needs a closer camera, so going from 60 to 90 degrees gives about 0.5 - 0.87 =
    // -0.37 before the factor.
    return (ToZollyDistance(fieldOfView) - ToZollyDistance(startingFieldOfView)) * factor;
}

}  // namespace mathutils
