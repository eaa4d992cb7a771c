/*
 * Makes objects trail behind a source with a lag. Enabling a `RigBuilder` binds the constraints
 * below it, which records their rest pose and their offset from the source, and registers the rig
 * with the solver. In each follow phase the solver has every rig move its constraints towards
 * their goals, and disabling the rig puts them back at rest.
 */
#include "engine/animation/damped_transform.h"

#include "engine/animation/damping.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(DampedTransform);
REGISTER_COMPONENT(RigBuilder);

class RigSolver : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Follow) return;
        for (RigBuilder* rig : rigs) rig->Solve(Time::DeltaTime());
    }

    std::vector<RigBuilder*> rigs;
};

namespace {

float DelayOf(float damping) {
    constexpr float DELAY_AT_HALF = 0.05f;
    // Damping of 0.5 gives 0.05 and 0.8 gives 0.2. The lower bound keeps damping of 1 from
    // dividing by zero; the delay is then merely huge.
    return DELAY_AT_HALF * damping / std::max(1 - damping, 1e-6f);
}

/// The shortest turn that does what `rotation` does: its axis, as long as its angle.
Vec3 ToTurn(Quat rotation) {
    // A quaternion and its negative are the same rotation; the one with positive w turns by at
    // most half a circle.
    if (rotation.w < 0) rotation = -rotation;
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    const float sine = glm::length(axis);
    // The vector part is as long as the sine of half the angle, hence the doubling.
    return sine > 0 ? axis * (2 * std::atan2(sine, rotation.w) / sine) : Vec3();
}

Quat FromTurn(Vec3 turn) {
    const float angle = glm::length(turn);
    return angle > 0 ? glm::angleAxis(angle, turn / angle) : Quat();
}

}  // namespace

void DampedTransform::Describe(Fields& fields) {
    fields("constrained", _constrained);
    fields("source", _source);
    fields("weight", _weight);
    fields("dampPosition", _dampPosition);
    fields("dampRotation", _dampRotation);
    fields("axes", _axes);
}

void DampedTransform::Bind() {
    const GameObject& object = Constrained();
    _rest = {object.LocalPosition(), object.LocalRotation()};
    _lastGoal = {object.Position(), object.Rotation()};
    _positionLag = _rotationLag = {};
    if (!_source) return;
    // Held in the source's space, so that the goal starts out exactly at the object's present pose
    // and nothing jumps.
    _offset = {_source->InverseTransformPoint(_lastGoal.position),
               glm::inverse(_source->Rotation()) * _lastGoal.rotation};
}

void DampedTransform::Trail(float seconds) {
    if (!_source) return;
    const Pose goal{_source->TransformPoint(_offset.position), _source->Rotation() * _offset.rotation};
    const Pose last = std::exchange(_lastGoal, goal);
    // The lag is the distance still to make up, fed by how far the goal moved since the last step.
    _positionLag =
        DampLag(_positionLag, goal.position - last.position, _axes * DelayOf(_dampPosition), seconds);
    _rotationLag = DampLag(_rotationLag, ToTurn(goal.rotation * glm::inverse(last.rotation)),
                           Vec3(DelayOf(_dampRotation)), seconds);

    // The blend below must start from the rest pose. From the last result, a weight of 0.5 would
    // creep to the goal over the steps instead of staying halfway.
    ReturnToRest();
    GameObject& object = Constrained();
    const float weight = Clamp01(_weight);
    object.SetPosition(Lerp(object.Position(), goal.position + _positionLag, weight));
    object.SetRotation(glm::slerp(object.Rotation(), FromTurn(_rotationLag) * goal.rotation, weight));
}

void DampedTransform::ReturnToRest() {
    Constrained().SetLocalPosition(_rest.position);
    Constrained().SetLocalRotation(_rest.rotation);
}

void RigBuilder::OnEnable() {
    for (DampedTransform* constraint : Owner().GetComponentsInChildren<DampedTransform>(true)) {
        constraint->Bind();
        _constraints.emplace_back(constraint);
    }
    World::Get<RigSolver>().rigs.push_back(this);
}

void RigBuilder::OnDisable() {
    // The solver holds plain pointers, so a rig must leave the list here.
    std::erase(World::Get<RigSolver>().rigs, this);
    // Emptying the list lets the next enabling bind afresh without duplicates, and from the rest
    // pose restored here.
    for (DampedTransform* constraint : std::exchange(_constraints, {})) {
        if (constraint) constraint->ReturnToRest();
    }
}

void RigBuilder::Solve(float seconds) {
    for (DampedTransform* constraint : _constraints) {
        if (constraint && constraint->IsActiveAndEnabled()) constraint->Trail(seconds);
    }
}

}  // namespace engine
