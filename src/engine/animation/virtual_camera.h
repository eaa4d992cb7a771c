#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// A place for the camera that trails a target at a fixed offset in the world. It keeps the rotation of its
/// own object. Of several, the one that was enabled last is live; on being enabled it snaps into place.
class VirtualCamera : public Component {
public:
    GameObject* Follow() const { return _follow; }
    void SetFollow(GameObject* target);

    Vec3 FollowOffset() const { return _offset; }
    void SetFollowOffset(Vec3 offset) { _offset = offset; }

    /// For each axis, the seconds in which it closes 99% of a gap; 0 snaps.
    Vec3 Damping() const { return _damping; }
    void SetDamping(Vec3 seconds) { _damping = seconds; }
    float XDamping() const { return _damping.x; }
    void SetXDamping(float seconds) { _damping.x = seconds; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;

    void Trail(float seconds);

    Ref<GameObject> _follow;
    Vec3 _offset;
    Vec3 _damping;

    std::optional<Vec3> _lastGoal;
    Vec3 _lag;
};

/// Puts its object, the camera's, where the live virtual camera is, shaken by the impulses. While there is
/// none it leaves the object alone.
class VirtualCameraBrain : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
