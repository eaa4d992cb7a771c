/*
 * Moves cameras after their targets. Enabled components enlist with a director, which in the
 * follow phase first lets the virtual cameras trail and then gives the brains' objects the pose of
 * the last one enlisted. In the other order the real camera would be a step behind.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/animation/damping.h"
#include "engine/animation/impulse_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(VirtualCameraBrain);

/// Moves the virtual cameras, and then the real ones.
class CameraDirector : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Follow || cameras.empty()) return;
        // Those that are not live trail too, so that one is already in place when the live one is
        // disabled.
        for (VirtualCamera* camera : cameras) camera->Trail(Time::DeltaTime());

        const Vec3 position = cameras.back()->Owner().Position();
        const Quat rotation = cameras.back()->Owner().Rotation();
        for (VirtualCameraBrain* brain : brains) {
            // The rotation turns the impulse from the camera's own axes into the world's.
            brain->Owner().SetPosition(position + rotation * ImpulseAt(position));
            brain->Owner().SetRotation(rotation);
        }
    }

    std::vector<VirtualCamera*> cameras;
    std::vector<VirtualCameraBrain*> brains;
};

void VirtualCamera::Describe(Fields& fields) {
    fields("follow", _follow);
    fields("offset", _offset);
    fields("damping", _damping);
}

void VirtualCamera::SetFollow(GameObject* target) {
    _follow = target;
    // Without a last goal the next Trail starts with no lag, so the camera jumps to the new target
    // instead of gliding over.
    _lastGoal.reset();
}

void VirtualCamera::OnEnable() {
    _lastGoal.reset();
    World::Get<CameraDirector>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(World::Get<CameraDirector>().cameras, this);
}

void VirtualCamera::Trail(float seconds) {
    if (!_follow) return;
    constexpr float DELAYS_TO_SETTLE = 4.605f;  // ln 100: after so many, one per cent of a gap is left.
    const Vec3 goal = _follow->Position() + _offset;
    // The lag is the camera's distance from its goal, and the goal's movement since the last step
    // feeds it. A damping of 1 s is passed on as about 0.217 s.
    _lag = _lastGoal ? DampLag(_lag, goal - *_lastGoal, _damping / DELAYS_TO_SETTLE, seconds) : Vec3();
    _lastGoal = goal;
    Owner().SetPosition(goal + _lag);
}

void VirtualCameraBrain::OnEnable() {
    World::Get<CameraDirector>().brains.push_back(this);
}

void VirtualCameraBrain::OnDisable() {
    std::erase(World::Get<CameraDirector>().brains, this);
}

}  // namespace engine
