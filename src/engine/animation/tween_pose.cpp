/*
 * Builds the pose shortcuts on TweenProperty, which reads the start value as the tween begins to
 * play, not as it is made. The single-axis moves share one helper that changes one component, so
 * tweens on different axes of an object can run side by side.
 */
#include "engine/animation/tween.h"

namespace engine {

namespace {

Tween TweenLocalAxis(GameObject& object, int axis, float to, float seconds) {
    const auto getAxis = [=](GameObject& moved) { return moved.LocalPosition()[axis]; };
    // Reads the position afresh for each change, so that whatever has moved the other two axes
    // since the last one is kept.
    const auto setAxis = [=](GameObject& moved, float value) {
        Vec3 whole = moved.LocalPosition();
        whole[axis] = value;
        moved.SetLocalPosition(whole);
    };
    return TweenProperty(object, getAxis, setAxis, to, seconds);
}

}  // namespace

Tween TweenLocalMove(GameObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(GameObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 0, to, seconds);
}

Tween TweenLocalMoveY(GameObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 1, to, seconds);
}

Tween TweenLocalMoveZ(GameObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 2, to, seconds);
}

Tween TweenScale(GameObject& object, Vec3 to, float seconds) {
    const auto set = [](GameObject& scaled, Vec3 scale) { scaled.SetLocalScale(scale); };
    return TweenProperty(object, &GameObject::LocalScale, set, to, seconds);
}

Tween TweenScale(GameObject& object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

}  // namespace engine
