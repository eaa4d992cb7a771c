/*
 * Stands a random role's model in a follow section and settles it as touched or missed. Init arms
 * the drop-in and loads the model; StartAnimator or InitGenerate then activates the object, and
 * OnEnable schedules the cheer. TriggerEnter and Update compete for isUse: a touch grades the
 * element and offers the model to the ball's tail, while a railway too far ahead reports a miss.
 * ResetElement makes it ready for another pass.
 */
#include "game/gameplay/elements/follow_mid.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/ball/role_tail.h"
#include "game/gameplay/ball/tail_model.h"
#include "game/gameplay/elements/role_picker.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_change_material.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(FollowMid);

namespace {

constexpr float CHEER_DELAY = 1;

}  // namespace

void FollowMid::Describe(Fields& fields) {
    BaseElement::Describe(fields);
    fields("goEffect_P5", goEffect_P5);
    fields("distence", distence);
}

void FollowMid::Init(GameObject& railway) {
    goRole = railway;
    // Done before the role lookup, so the arrival is armed even when there are no roles and no
    // model is made.
    PrepareDropIn();

    const auto& roles = config::ConfigSimpleAccessor::GetRoleConfig().RoleInfos();
    if (roles.empty()) return;
    const auto& role = roles[World::Get<RolePicker>().Next(static_cast<int>(roles.size()))];
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    _mModel = Instantiate(_assetLoader.LoadAsset<Prefab>(role.ModelPath()), Owner().Find("Model"));
    _mModel->GetOrAddComponent<TailModel>().Init();
}

void FollowMid::PrepareDropIn() {
    // Activating the object again is what starts the arrival visibly and also fires OnEnable, and
    // with it the cheer.
    Owner().SetActive(false);
    _dropIn.Prepare(Owner());
}

void FollowMid::StartAnimator() {
    if (_dropIn.Start(0)) Owner().SetActive(true);
}

void FollowMid::InitGenerate() {
    _dropIn.Skip(0);
    Owner().SetActive(true);
}

void FollowMid::OnEnable() {
    if (_mModel) DelayedCall(CHEER_DELAY, {this, &FollowMid::StartCheering}).SetUnscaled();
}

void FollowMid::StartCheering() {
    const auto animators = Owner().GetComponentsInChildren<Animator>();
    // Matches the owner's name. A model without a Body animator does not cheer; otherwise Blend is
    // drawn as 0 or 1.
    const auto body =
        std::ranges::find(animators, "Body", [](Animator* animator) { return animator->Owner().Name(); });
    if (body == animators.end()) return;
    (*body)->SetEnabled(true);
    (*body)->SetFloat("Blend", static_cast<float>(Random::Shared().Range(0, 2)));
    (*body)->Play("Hold");
}

void FollowMid::TriggerEnter(BaseBall& ball) {
    // One that the railway passed while the ball fell was missed, and a revive before it leads the ball
    // through it again.
    if (isUse) return;
    _gameplayController->UpdateFollows(Owner());
    Grade(true);
    collider->SetEnabled(false);
    if (goEffect_P5) goEffect_P5->Play();
    isUse = true;
    // The model is handed over only while it is still under this object, so one that has already
    // left is not added again.
    if (RoleTail* tail = ball.GetRoleTail(); tail && _mModel && _mModel->IsWithin(Owner())) {
        tail->ShowTail(*_mModel);
        tail->PlayAnimator();
    }
}

void FollowMid::Update() {
    // With distence 2, a character at z 30 is missed once the railway reaches z 32. Without a
    // railway it cannot be missed.
    if (!isUse && goRole && goRole->Position().z >= Position().z + distence) {
        isUse = true;
        _gameplayController->Miss();
    }
    SetUpdating(!isUse);
}

void FollowMid::ResetElement() {
    BaseElement::ResetElement();
    collider->SetEnabled(true);
    PrepareDropIn();
    isUse = false;
    SetUpdating(true);
}

void FollowMid::ChangeMaterial(int index) {
    if (auto* switcher = Owner().GetComponent<ThemeChangeMaterial>()) switcher->ChangeMaterial(index, false);
}

}  // namespace game::gameplay
