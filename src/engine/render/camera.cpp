/*
 * Registers enabled cameras with the render scene, picks the main one among them and supplies the
 * matrices that take world points to view and clip space. Viewport points go through the same two
 * matrices, so they agree with a picture drawn at the same aspect.
 */
#include "engine/render/camera.h"

#include "engine/core/fields.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RenderScene::Get().cameras) {
        // Cameras are listed in the order of enabling, so `>=` lets the later one win a tie.
        if (camera->_renderType == CameraRenderType::Base && (!main || camera->_depth >= main->_depth))
            main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("renderType", _renderType);
    fields("stack", _stack);
    fields("depth", _depth);
    fields("orthographic", _isOrthographic);
    fields("fieldOfView", _fieldOfView);
    fields("orthographicSize", _orthographicSize);
    fields("near", _near);
    fields("far", _far);
    fields("clearColor", _clearColor);
    fields("cullingMask", _cullingMask);
}

Mat4 Camera::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection(float aspect) const {
    // On a screen narrower than the reference the height grows so that the width stays. An aspect
    // of 0.45 gives 0.5625 / 0.45 = 1.25, so an orthographic size of 5 becomes 6.25, still 2.8125
    // to each side.
    const float tallness = std::max(1.0f, REFERENCE_ASPECT / aspect);
    if (_isOrthographic) {
        const float top = _orthographicSize * tallness;
        return glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, _near, _far);
    }
    // The tallness scales the tangent, not the angle, since the visible width is proportional to
    // the tangent.
    const float top = _near * std::tan(glm::radians(_fieldOfView / 2)) * tallness;
    return glm::perspectiveLH_NO(2 * std::atan2(top, _near), aspect, _near, _far);
}

std::optional<Vec2> Camera::WorldToViewportPoint(Vec3 point, float aspect) const {
    const Vec4 inView = WorldToView() * Vec4(point, 1);
    // Must come before the division: in perspective `clip.w` is the view depth, and a negative one
    // would mirror the point into the viewport.
    if (inView.z <= 0) return std::nullopt;
    const Vec4 clip = Projection(aspect) * inView;
    return Vec2(clip) / clip.w * 0.5f + 0.5f;
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().cameras, this);
}

}  // namespace engine
