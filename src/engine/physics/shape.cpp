#include "engine/physics/shape.h"

namespace engine {

namespace {

/// How far the box reaches from its centre along `direction`, in units of that vector's length.
float Reach(const Shape& box, Vec3 direction) {
    return glm::dot(box.halfExtents, glm::abs(direction * box.axes));
}

/// Two boxes are apart exactly when they are along a face normal of either, or across an edge of each.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 direction) {
        return std::abs(glm::dot(b.center - a.center, direction)) > Reach(a, direction) + Reach(b, direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

bool SphereOverlaps(const Shape& sphere, const Shape& other) {
    const Vec3 offset = (sphere.center - other.center) * other.axes;
    const float distance = other.isSphere ? glm::length(offset) - other.halfExtents.x
                                          : glm::length(glm::max(glm::abs(offset) - other.halfExtents, 0.0f));
    return distance <= sphere.halfExtents.x;
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {center, glm::abs(halfExtents), glm::mat3_cast(rotation), false};
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return {center, Vec3(std::abs(radius)), glm::mat3(1), true};
}

Bounds Shape::GetBounds() const {
    return {center, {Reach(*this, RIGHT), Reach(*this, UP), Reach(*this, FORWARD)}};
}

bool Shape::Overlaps(const Shape& other) const {
    if (isSphere) return SphereOverlaps(*this, other);
    return other.isSphere ? SphereOverlaps(other, *this) : BoxesOverlap(*this, other);
}

}  // namespace engine
