/*
 * Keeps the virtual camera's target beside the ball and switches that camera on and off.
 * `Initialize` stores the ball's object, after which `LateUpdate` copies its x to the target,
 * while the damping of `c1` decides how softly the view follows. A snap sets that damping to zero,
 * and it stays there until `StartDamping` is called.
 */
#include "game/gameplay/rig/camera_utility.h"

#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/config/config_simple_accessor.h"
#include "game/gameplay/ball/base_ball.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(CameraUtility);

CameraUtility* CameraUtility::Instance() {
    return World::Get<Ref<CameraUtility>>();
}

void CameraUtility::Describe(Fields& fields) {
    fields("Target", Target);
    fields("gameCamera", gameCamera);
    fields("c1", c1);
    fields("Happy", Happy);
}

void CameraUtility::Awake() {
    c1->Owner().SetActive(true);
    StartDamping();
}

void CameraUtility::LateUpdate() {
    if (Role && Target) Target->SetPositionX(Role->Position().x);
}

void CameraUtility::Initialize(GameObject& role) {
    // `Instance` answers with this rig only from here on; waking alone does not register it.
    World::Get<Ref<CameraUtility>>() = this;
    Role = role;
    targetFollowY = false;
    ResetCamera();
}

void CameraUtility::ResetCamera() {
    c1->Owner().SetActive(true);
    OnRevive();
    // Only a reset matches z; `LateUpdate` moves the target sideways alone.
    if (Role && Target) Target->SetPositionZ(Role->Position().z);
}

void CameraUtility::OnRevive() {
    if (!Role || !Target) return;
    SetXDamping(0);
    Target->SetPositionX(Role->Position().x);
}

void CameraUtility::ResetY() {
    if (Target) Target->SetPositionY(BaseBall::RADIUS);
}

void CameraUtility::StartDamping() {
    SetXDamping(config::ConfigSimpleAccessor::GetGameConfig().CameraDamp());
}

void CameraUtility::SetXDamping(float seconds) {
    c1->SetXDamping(seconds);
}

void CameraUtility::CameraSwitch() {
    c1->Owner().SetActive(!c1->Owner().IsActiveSelf());
}

void CameraUtility::ForceSwitch(int idx) {
    // Any other index leaves the camera as it is.
    if (idx >= 1 && idx <= 3) c1->Owner().SetActive(idx == 1);
}

void CameraUtility::PlayHappy() {
    if (Happy) Happy->Play("Happy");
}

}  // namespace game::gameplay
