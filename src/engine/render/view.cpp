/*
 * Turns a pair of matrices into a view that can tell what may show and how much one pixel covers.
 * The camera and overlay model constructors only supply the matrices; the matrix constructor
 * derives the axes, the eye and six clip planes from them. The queries read those stored results,
 * so a view does not follow later changes to its camera or model.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

/// Narrow, as a portrait lens is, so that a round model stays round.
constexpr float MODEL_FIELD_OF_VIEW = 20;

float DistanceTo(const OverlayModel& model) {
    // Half the height over the tangent of half the angle: a view height of 2 gives 1 / tan(10°),
    // about 5.67.
    return model.viewHeight / 2 / std::tan(glm::radians(MODEL_FIELD_OF_VIEW / 2));
}

Mat4 LookAt(const OverlayModel& model) {
    const Quat turn = FromEuler({model.pitch, 0, 0});
    // This eye lies in the space of the model's root. The root's inverse below brings world points
    // into that space, so moving or turning the root leaves the picture unchanged.
    const Vec3 eye = model.focus - turn * FORWARD * DistanceTo(model);
    return glm::translate(glm::mat4_cast(glm::inverse(turn)), -eye) *
           glm::inverse(model.root->LocalToWorld());
}

Mat4 LensFor(const OverlayModel& model) {
    return glm::perspectiveLH_NO(glm::radians(MODEL_FIELD_OF_VIEW), model.rect.width / model.rect.height,
                                 DistanceTo(model) / 4, DistanceTo(model) * 4);
}

}  // namespace

View::View(const Mat4& worldToView, const Mat4& projection, Vec2 size)
    : projection(projection), worldToClip(projection * worldToView), size(size) {
    const Mat4 pose = glm::inverse(worldToView);
    right = glm::normalize(Vec3(pose[0]));
    up = glm::normalize(Vec3(pose[1]));
    forward = glm::normalize(Vec3(pose[2]));
    eye = pose[3];

    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // The near and far planes come first: along a track they turn the most away.
        const Vec4 plane = rows[3] + rows[2 - i / 2] * (i % 2 ? 1.0f : -1.0f);
        // Without unit normals the results would not be distances, and `Sees` could not compare
        // them with a radius or extents.
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

View::View(const Camera& camera, Vec2 size)
    : View(camera.WorldToView(), camera.Projection(size.x / size.y), size) {}

View::View(const OverlayModel& model) : View(LookAt(model), LensFor(model), model.rect.Size()) {}

bool View::Sees(const Bounds& box) const {
    for (const Vec4& plane : planes) {
        const Vec3 normal = plane;
        // The right side is the box's reach along the normal: (0.6, 0, 0.8) with extents (1, 2, 3)
        // gives 3. Negating `>=` also turns NaN into "not seen".
        if (!(glm::dot(normal, box.center) + plane.w >= -glm::dot(glm::abs(normal), box.extents)))
            return false;
    }
    return true;
}

bool View::Sees(Vec3 center, float radius) const {
    for (const Vec4& plane : planes) {
        if (!(glm::dot(Vec3(plane), center) + plane.w >= -radius)) return false;
    }
    return true;
}

float View::PixelSizeAt(Vec3 point) const {
    // Under perspective, w is the depth: at depth 10, with a projection scale of 1 and 1000 pixels
    // of height, a pixel covers 0.02 units.
    return 2 * (worldToClip * Vec4(point, 1)).w / (projection[1][1] * size.y);
}

}  // namespace engine
