/*
 * Hangs followers on the roots of a damped rig so that they trail the ball. allGoTali holds them
 * in joining order, and its size doubles as the index of the next free root. Init sets up the rig
 * and empties the list, ShowTail fills it, and ResetElement destroys the followers. Pulses and the
 * return after a revive are routines that walk the same list over time.
 */
#include "game/gameplay/ball/role_tail.h"

#include "engine/animation/damped_transform.h"
#include "engine/core/fields.h"
#include "game/gameplay/ball/tail_model.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(RoleTail);

namespace {
const Quat JOINING_TURN(-0.44807363f, 0, 0.89399666f, 0);
constexpr double RESHOW_INTERVAL = 0.025;
}  // namespace

void RoleTail::Describe(Fields& fields) {
    fields("allDampeds", allDampeds);
    fields("allRoot", allRoot);
    fields("initSpacing", initSpacing);
    fields("rigBuilder", rigBuilder);
    fields("weight", weight);
    fields("dampPosition", dampPosition);
    fields("dampRotation", dampRotation);
    fields("nextAnimatorTime", nextAnimatorTime);
    fields("animatorTime", animatorTime);
}

void RoleTail::Init() {
    allGoTali.clear();
    SetSpacing(initSpacing);
    for (const Ref<DampedTransform>& link : allDampeds) {
        link->SetWeight(weight);
        link->SetDampPosition(dampPosition);
        link->SetDampRotation(dampRotation);
    }
}

void RoleTail::SetSpacing(float spacing) {
    rigBuilder->SetEnabled(false);
    float z = 0;
    // z grows before it is used, so no root sits at the origin: a spacing of 0.5 gives 0.5, 1 and
    // 1.5. The rig is off while they are placed.
    for (const Ref<GameObject>& root : allRoot) root->SetLocalPosition(FORWARD * (z += spacing));
    rigBuilder->SetEnabled(true);
}

void RoleTail::SetTailRotate(float rotateX, float rotateY) {
    for (TailModel* follower : allGoTali) {
        if (follower) follower->Owner().SetLocalEulerAngles({rotateX, rotateY, 0});
    }
}

void RoleTail::ShowTail(GameObject& go) {
    // Comes before the check for a free root, so a newcomer that finds the chain full still sets
    // off a pulse.
    if (IsActiveAndEnabled()) StartRoutine(TailAnimator());
    if (allGoTali.size() >= allRoot.size()) return go.SetActive(false);

    go.SetParent(allRoot[allGoTali.size()], false);
    go.SetLocalPosition({});
    go.SetLocalRotation(JOINING_TURN);
    go.SetLocalScale(1);
    const Ref<TailModel>& follower = allGoTali.emplace_back(go.GetComponent<TailModel>());
    // SetExpression clears the shown flag through the follower's ResetElement, so Show has to come
    // after it.
    follower->SetExpression();
    go.SetActive(true);
    follower->Show();
}

void RoleTail::PlayAnimator() {
    if (!IsActiveAndEnabled()) return;
    _routine.Stop();
    _routine = StartRoutine(TailAnimator());
}

Routine RoleTail::TailAnimator() {
    // The size is read again after each wait, as followers may join meanwhile. At 0.1 seconds
    // apart, the third follower pulses after 0.2; an empty slot still takes its wait.
    for (size_t i = 0; i < allGoTali.size(); ++i) {
        if (allGoTali[i]) allGoTali[i]->TailAnimator(animatorTime);
        co_await WaitForSeconds(nextAnimatorTime);
    }
}

void RoleTail::StartAnimation() {
    for (TailModel* follower : allGoTali) {
        if (follower) follower->SetFinish();
    }
}

void RoleTail::Show() {
    Owner().SetActive(true);
}

void RoleTail::Hide() {
    Owner().SetActive(false);
    for (const Ref<GameObject>& root : allRoot) root->SetLocalRotation({});
    SetSpacing(initSpacing);
}

void RoleTail::RecoverShow() {
    showRoutine.Stop();
    // Followers are hidden before the chain is shown, so that they do not all appear at once. Show
    // must precede PlayAnimator, which does nothing on an inactive component.
    for (TailModel* follower : allGoTali) {
        if (follower) follower->Hide();
    }
    Show();
    showRoutine = StartRoutine(ShowOneByOne());
    PlayAnimator();
}

Routine RoleTail::ShowOneByOne() {
    for (size_t i = 0; i < allGoTali.size(); ++i) {
        // Skipped without a wait, unlike in TailAnimator, so a gap does not delay those behind it.
        if (!allGoTali[i]) continue;
        allGoTali[i]->Owner().SetActive(true);
        co_await WaitForSeconds(RESHOW_INTERVAL);
    }
}

void RoleTail::ResetElement() {
    StopAllRoutines();
    // The new track brings characters of its own. Kept, these would come back with the next revive.
    for (TailModel* follower : std::exchange(allGoTali, {})) {
        if (!follower) continue;
        follower->Hide();
        follower->ResetElement();
        Destroy(&follower->Owner());
    }
}

}  // namespace game::gameplay
