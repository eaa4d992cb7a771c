#include "zelkan/util/spline.h"

#include <stdexcept>

namespace zelkan::util {

using namespace engine;

namespace {

std::vector<Vec3> Checked(std::vector<Vec3> controls) {
    if (controls.size() < 2) throw std::invalid_argument("controls: null or length error");
    return controls;
}

}  // namespace

BezierCurve::BezierCurve(std::vector<Vec3> controls) : _controls(Checked(std::move(controls))) {
    _calculationList.reserve(_controls.size());
}

Vec3 BezierCurve::Evaluate(float t) {
    _calculationList = _controls;
    return Calculate(_calculationList, t);
}

Vec3 BezierCurve::Calculate(std::vector<Vec3>& list, float t) {
    if (list.size() < 2) throw std::invalid_argument("list: length error");
    // De Casteljau's algorithm.
    for (; list.size() > 2; list.pop_back()) {
        for (size_t i = 0; i + 1 < list.size(); ++i) list[i] = Lerp(list[i], list[i + 1], t);
    }
    return Lerp(list[0], list[1], t);
}

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> controls) : _controls(Checked(std::move(controls))) {}

Vec3 CatmullRomSpline::Evaluate(float) const {
    throw std::logic_error("CatmullRomSpline::Evaluate is not implemented");
}

}  // namespace zelkan::util
