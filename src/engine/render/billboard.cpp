/*
 * Copies the main camera's rotation, or only its yaw, onto the owning object in each late update;
 * without a main camera the object keeps its rotation.
 */
#include "engine/render/billboard.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

REGISTER_COMPONENT(Billboard);

void Billboard::Describe(Fields& fields) {
    fields("upright", _isUpright);
}

void Billboard::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const GameObject& eye = camera->Owner();
    Owner().SetRotation(_isUpright ? FromEuler({0, eye.EulerAngles().y, 0}) : eye.Rotation());
}

}  // namespace engine
