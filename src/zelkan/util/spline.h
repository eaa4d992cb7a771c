#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zelkan::util {

/// A curve from the first control point to the last, drawn towards the ones between.
class BezierCurve {
public:
    /// Raises `invalid_argument` for fewer than two points.
    explicit BezierCurve(std::vector<engine::Vec3> controls);

    /// A `t` outside 0 to 1 carries the curve on.
    engine::Vec3 Evaluate(float t);

    /// The same for any list of two or more points, which it uses up.
    static engine::Vec3 Calculate(std::vector<engine::Vec3>& list, float t);

private:
    std::vector<engine::Vec3> _controls;
    std::vector<engine::Vec3> _calculationList;
};

/// The control points of a Catmull-Rom spline. It cannot be evaluated.
class CatmullRomSpline {
public:
    /// Raises `invalid_argument` for fewer than two points.
    explicit CatmullRomSpline(std::vector<engine::Vec3> controls);

    /// Always raises `logic_error`.
    engine::Vec3 Evaluate(float t) const;

private:
    std::vector<engine::Vec3> _controls;
};

}  // namespace zelkan::util
