#include "engine/animation/tween.h"

namespace engine {

namespace {

Tween TweenAxis(GameObject& object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), int axis,
                float to, float seconds) {
    const auto getAxis = [=](GameObject& moved) { return (moved.*get)()[axis]; };
    const auto setAxis = [=](GameObject& moved, float value) {
        Vec3 whole = (moved.*get)();
        whole[axis] = value;
        (moved.*set)(whole);
    };
    return TweenProperty(object, getAxis, setAxis, to, seconds);
}

}  // namespace

Tween TweenMove(GameObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Tween TweenMoveX(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::Position, &GameObject::SetPosition, 0, to, seconds);
}

Tween TweenMoveY(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::Position, &GameObject::SetPosition, 1, to, seconds);
}

Tween TweenMoveZ(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::Position, &GameObject::SetPosition, 2, to, seconds);
}

Tween TweenLocalMove(GameObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 0, to, seconds);
}

Tween TweenLocalMoveY(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 1, to, seconds);
}

Tween TweenLocalMoveZ(GameObject& object, float to, float seconds) {
    return TweenAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 2, to, seconds);
}

Tween TweenScale(GameObject& object, Vec3 to, float seconds) {
    const auto set = [](GameObject& scaled, Vec3 scale) { scaled.SetLocalScale(scale); };
    return TweenProperty(object, &GameObject::LocalScale, set, to, seconds);
}

Tween TweenScale(GameObject& object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

Tween TweenLocalRotate(GameObject& object, Vec3 degrees, float seconds) {
    return TweenProperty(object, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles, degrees,
                         seconds);
}

}  // namespace engine
