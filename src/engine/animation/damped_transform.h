#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Has one object trail another, as a link of a chain does: it makes for the place that it had relative to
/// its source when the RigBuilder above was switched on.
class DampedTransform : public Component {
public:
    /// From 0, which leaves the object at rest under its parent, to 1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    /// From 0, rigid, to 1, which never follows. At 0.5 it runs a twentieth of a second behind.
    float DampPosition() const { return _dampPosition; }
    void SetDampPosition(float damping) { _dampPosition = damping; }
    float DampRotation() const { return _dampRotation; }
    void SetDampRotation(float damping) { _dampRotation = damping; }

    void Describe(Fields& fields) override;

private:
    friend class RigBuilder;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    GameObject& Constrained() const { return _constrained ? *_constrained : Owner(); }
    void Bind();
    void Trail(float seconds);
    void ReturnToRest();

    Ref<GameObject> _constrained;  ///< Its own object unless set.
    Ref<GameObject> _source;
    float _weight = 1;
    float _dampPosition = 0.5f;
    float _dampRotation = 0.5f;
    Vec3 _axes{1};  ///< Scales the delay along each axis of the world; 0 keeps that axis rigid.

    Pose _rest;    ///< Relative to the parent.
    Pose _offset;  ///< Relative to the source.
    Pose _lastGoal;
    Vec3 _positionLag;
    Vec3 _rotationLag;  ///< An axis, as long as the angle in radians.
};

/// Runs the constraints on and below its object, in the order of the tree. Switching it off returns their
/// objects to rest; switching it on takes the poses that they then have as the new rest.
class RigBuilder : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigSolver;

    void Solve(float seconds);

    std::vector<Ref<DampedTransform>> _constraints;
};

}  // namespace engine
