/*
 * Turns a copy of a role into a follower that has only looks, then plays its poses and pulses.
 * Init has to run first: it disables the animators and remembers the one named "Body", which Pose
 * switches back on. Without that animator the poses do nothing, while the pulses still work
 * because they only scale the object.
 */
#include "game/gameplay/ball/tail_model.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/gameplay/ball/ball.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(TailModel);

namespace {
constexpr std::array<std::string_view, 4> names{"Jump", "Idle", "Hold", "End"};
constexpr float BODY_SCALE = 0.9f;
constexpr float POSE_DELAY = 1;
}  // namespace

void TailModel::Describe(Fields& fields) {
    fields("scale", scale);
}

void TailModel::Init() {
    GameObject& model = Owner();
    Destroy(model.GetComponent<Ball>());
    Destroy(model.GetComponent<Rigidbody>());
    // The collider is only switched off, not destroyed like the ball and the rigid body.
    if (auto* collider = model.GetComponent<SphereCollider>()) collider->SetEnabled(false);
    Destroy(model.Find("Invincible"));
    Destroy(model.Find("ass"));
    if (GameObject* extra = model.Find("Model/Node/Ball01/Body/Animation/Position/Rotation/wb"))
        extra->SetActive(false);

    for (Animator* animator : model.GetComponentsInChildren<Animator>(true)) {
        animator->SetEnabled(false);
        if (animator->Owner().Name() == "Body") _mainAnimator = animator;
    }
    ShrinkBody();
}

void TailModel::ShrinkBody() {
    // Sets a fixed scale instead of multiplying the present one, so Init and SetExpression can
    // both call it without shrinking the body twice.
    if (GameObject* body = Owner().Find("Model/Node/Ball01")) body->SetLocalScale(BODY_SCALE);
}

void TailModel::SetExpression() {
    if (_mainAnimator) {
        _mainAnimator->SetTrigger("Reset");
        ResetTurning();
        // Unscaled, so the wait does not stretch when game time is slowed.
        DelayedCall(POSE_DELAY, {this, [this] { _mainAnimator->SetEnabled(false); }}).SetUnscaled();
    }
    ShrinkBody();
    ResetElement();
}

void TailModel::ResetTurning() {
    Owner().SetRotation({});
}

void TailModel::PlayRotateDelay() {
    DelayedCall(POSE_DELAY, {this, [this] { Pose("Hold"); }}).SetUnscaled();
}

void TailModel::SetFinish() {
    if (_mainAnimator) Pose(Random::Shared().OneOf(names));
}

void TailModel::Pose(std::string_view state) {
    if (!_mainAnimator) return;
    _mainAnimator->SetEnabled(true);
    // Set before Play, so that the pose starts with its blend already chosen.
    if (state == "Hold") _mainAnimator->SetFloat("Blend", static_cast<float>(Random::Shared().Range(0, 2)));
    _mainAnimator->Play(state);
}

void TailModel::TailAnimator(float animatorTime) {
    // A pulse cut short leaves a scale in between, so the next one starts again from 1. With an
    // animatorTime of 0.1 and a scale of 1.38, it takes 0.05 seconds to reach 1.38 and 0.05 to
    // return.
    _pulse.Kill();
    Owner().SetLocalScale(1);
    _pulse = Sequence::Create(this)
                 .Append(TweenScale(Owner(), scale, animatorTime / 2))
                 .Append(TweenScale(Owner(), 1, animatorTime / 2));
}

void TailModel::ResetElement() {
    // The tween goes first, or it could overwrite the scale set below.
    _pulse.Kill();
    isShow = false;
    Owner().SetLocalScale(1);
}

}  // namespace game::gameplay
