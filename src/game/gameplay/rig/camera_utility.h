#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
class VirtualCamera;
}  // namespace engine

namespace game::gameplay {

/// The camera rig of a theme scene. It rides on the railway and keeps the virtual camera's target level
/// with the ball: damped during a run, and snapping at set-up and after a revive.
class CameraUtility : public engine::Component {
public:
    /// The rig that was initialised last.
    static CameraUtility* Instance();

    void Describe(engine::Fields& fields) override;

    engine::Camera& GameCamera() const { return *gameCamera; }
    engine::GameObject* GetTarget() const { return Target; }

    /// Follows `role` from now on, and snaps to it.
    void Initialize(engine::GameObject& role);
    /// Snaps to the ball again.
    void ResetCamera();
    /// Snaps sideways only.
    void OnRevive();
    /// Puts the target at the height of a rolling ball.
    void ResetY();

    /// Damps sideways motion as the game's tuning says.
    void StartDamping();
    void SetXDamping(float seconds);

    /// Set while the ball flies a high jump.
    bool TargetFollowY() const { return targetFollowY; }
    void SetTargetFollowY(bool follow) { targetFollowY = follow; }

    /// The rig does its work in the late update; the controller's call each step finds nothing to do.
    void UpdateCamera() {}

    /// Turns the virtual camera off when it is on, and on when it is off.
    void CameraSwitch();
    /// 1 turns it on; 2 and 3 turn it off.
    void ForceSwitch(int idx);
    void PlayHappy();

private:
    void Awake() override;
    void Start() override { StartDamping(); }
    void LateUpdate() override;

    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::VirtualCamera> c1;
    engine::Ref<engine::Animator> Happy;

    engine::Ref<engine::GameObject> Role;
    bool targetFollowY = false;
};

}  // namespace game::gameplay
