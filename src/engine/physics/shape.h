#pragma once

#include "engine/core/math.h"

namespace engine {

/// A volume in the world: a turned box, or a sphere.
struct Shape {
    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation);
    static Shape Sphere(Vec3 center, float radius);

    Bounds GetBounds() const;
    /// Shapes that just touch do overlap.
    bool Overlaps(const Shape& other) const;

    Vec3 center;
    Vec3 halfExtents;  ///< The radius, three times, for a sphere.
    glm::mat3 axes{1};
    bool isSphere = false;
};

}  // namespace engine
