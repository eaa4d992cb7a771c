#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Camera;
struct OverlayModel;

/// One look at the world: where from, and how much of it shows.
struct View {
    View() = default;
    View(const Mat4& worldToView, const Mat4& projection, Vec2 size);
    View(const Camera& camera, Vec2 size);
    explicit View(const OverlayModel& model);

    /// False only when none of the box or ball can show.
    bool Sees(const Bounds& box) const;
    bool Sees(Vec3 center, float radius) const;

    /// How far ahead of the eye a point is.
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
    /// How many world units one pixel covers at a point.
    float PixelSizeAt(Vec3 point) const;

    Mat4 projection{1};
    Mat4 worldToClip{1};
    Vec2 size;  ///< In pixels.
    Vec3 eye, right, up, forward;
    std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace engine
