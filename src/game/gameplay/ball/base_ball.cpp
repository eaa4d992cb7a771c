/*
 * Keeps what every role of the avatar shares apart from its movement: the idle look, the sounds
 * and two kinds of tail. Initialize has to come first, as it stores the controller and subscribes
 * EndJumpTrigger, which is virtual, so a subclass's override answers the event. The follower tail
 * exists only after InitRoleTail; resetting or posing it earlier does nothing.
 */
#include "game/gameplay/ball/base_ball.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "game/core/game.h"
#include "game/gameplay/ball/role_tail.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/gameplay_events.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

void BaseBall::Describe(Fields& fields) {
    fields("ForwardRotateSpeed", ForwardRotateSpeed);
    fields("jumpScale", jumpScale);
    fields("ballModelObj", ballModelObj);
    fields("ballRoleObj", ballRoleObj);
    fields("_roleAnimator", _roleAnimator);
    fields("acs", acs);
    fields("allTail", allTail);
}

void BaseBall::Initialize(GameObject&, Vec3, GameplayController& gameplayController) {
    _gameplayController = gameplayController;
    if (_roleAnimator) _roleAnimator->Play("Idle");
    // What only the shop shows.
    Destroy(Owner().Find("ass"));
    Game::GetEventManager().AddListener<OnEndJumpTriggerEvent>(this, &BaseBall::EndJumpTrigger);
}

void BaseBall::ResetBall() {
    if (_roleAnimator) _roleAnimator->Play("Idle");
}

Animator* BaseBall::MovingRoleAnimator() const {
    return _currentState == BallState::Static ? nullptr : _roleAnimator.Get();
}

// The enum's value is the index, so acs must keep the order of AudioType. A role with three clips
// has Score0 to Score2 and gets null for Coin.
std::shared_ptr<AudioClip> BaseBall::GetAudioClip(AudioType type) const {
    const auto index = static_cast<size_t>(type);
    return index < acs.size() ? acs[index] : nullptr;
}

void BaseBall::InitRoleTail() {
    if (!roleTail) {
        _assetLoader = Game::GetAssetManager().CreateAssetLoader();
        roleTail = Instantiate(_assetLoader.LoadAsset<Prefab>("Prefab/Level/RoleTail"), &Owner())
                       .GetComponent<RoleTail>();
    }
    roleTail->Init();
}

void BaseBall::ResetTail() {
    if (roleTail) roleTail->ResetElement();
}

void BaseBall::ShowRoleTail() {
    // roleTailCount is the index of the last piece shown, from -1. With two pieces, a third call
    // finds 1 + 1 not below 2 and does nothing.
    if (roleTailCount + 1 < std::ssize(allTail)) allTail[++roleTailCount]->SetActive(true);
}

void BaseBall::OnEndJump() {
    if (roleTail) roleTail->StartAnimation();
}

}  // namespace game::gameplay
