/*
 * Keeps each object's local pose and derives world poses from it on demand. The setters store a
 * value and mark the object and everything below it stale; LocalToWorld rebuilds the matrix when
 * it is next read, parents first, and caches it. Rotation and InverseTransformPoint walk up the
 * parents on each call instead and leave the cache alone.
 */
#include "engine/scene/game_object.h"

namespace engine {

void GameObject::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkPoseChanged();
}

void GameObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    _localAngles.reset();
    MarkPoseChanged();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkPoseChanged();
}

void GameObject::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Stored last, because SetLocalRotation clears the angles when the rotation changes.
    _localAngles = degrees;
}

void GameObject::MarkPoseChanged() {
    // Everything below a stale object is stale already.
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& component : _components) component->OnPoseChanged();
    for (const auto& child : _children) child->MarkPoseChanged();
}

const Mat4& GameObject::LocalToWorld() const {
    if (_isPoseStale) {
        Mat4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);
        // This freshens the parent too. MarkPoseChanged stops at a stale object, so no fresh one
        // may sit below it.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _isPoseStale = false;
    }
    return _localToWorld;
}

Quat GameObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 outer = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes translation, rotation and scale in that order. With position 10 and scale 2 on an
    // axis, 14 becomes 2; a scale of 0 gives 0 instead of a division by zero.
    Vec3 local = glm::inverse(_localRotation) * (outer - _localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

}  // namespace engine
