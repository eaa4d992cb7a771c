/*
 * Slides a jump sideways, once, to the place the map gave it. PreInitialize keeps that place as
 * the goal and works out the waiting x from it, so it has to run before the arrow is set or the
 * slide starts. MoveTriggered then tweens the local x to the goal and brings the coin in.
 * ResetElement makes the jump ready for another run, while DisableUpdate leaves it spent.
 */
#include "game/gameplay/elements/jump_horizontal_move_once.h"

#include "game/gameplay/elements/new_coin_pickable.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(JumpHorizontalMoveOnce);

void JumpHorizontalMoveOnce::Describe(Fields& fields) {
    Jump::Describe(fields);
    fields("arrow", arrow);
}

void JumpHorizontalMoveOnce::PreInitialize(const ElementData& data) {
    Jump::PreInitialize(data);
    moveDir = static_cast<JumpHorizontalMoveOnceType>(data.moveDir);
    moveTime = data.moveTime;
    moveDistance = data.moveDistance;
    finalPosition = Owner().LocalPosition();
    // A jump placed at x 2 with a distance of 3 waits at -1 when it comes from the left and at 5
    // when it comes from the right.
    startPositionX = finalPosition.x;
    if (moveDir == JumpHorizontalMoveOnceType::FromLeft) startPositionX -= moveDistance;
    if (moveDir == JumpHorizontalMoveOnceType::FromRight) startPositionX += moveDistance;
}

void JumpHorizontalMoveOnce::Initialize(GameplayController& gameplayController) {
    Jump::Initialize(gameplayController);
    SetUpArrow();
    _coinPickable = Owner().FindComponent<NewCoinPickable>("Coin");
    if (_coinPickable) _coinPickable->Initialize(gameplayController);
}

void JumpHorizontalMoveOnce::SetUpArrow() {
    if (!arrow) return;
    arrow->SetActive(moveDistance != 0);
    arrow->SetLocalEulerAngles(UP * (moveDir == JumpHorizontalMoveOnceType::FromLeft ? 90.0f : -90.0f));
}

void JumpHorizontalMoveOnce::MoveTriggered() {
    // The flag lets one call through until the next reset. DisableUpdate sets it too, so a trigger
    // that fires afterwards moves nothing.
    if (std::exchange(_isReleased, true)) return;
    if (arrow) arrow->SetActive(false);
    moveTween = TweenLocalMoveX(Owner(), finalPosition.x, moveTime);
    if (_coinPickable) _coinPickable->TriggerPlay();
}

void JumpHorizontalMoveOnce::ResetElement() {
    Jump::ResetElement();
    // The slide has to end before ChangeStartPosition below, or a running tween would pull the
    // jump away from its waiting place.
    moveTween.Kill();
    _isReleased = false;
    SetUpArrow();
    if (_coinPickable) {
        _coinPickable->Initialize(*_gameplayController);
        // This follows Initialize, which may have recorded another x, so that the coin comes in at
        // the jump's own centre.
        _coinPickable->SetlocalPosX(0);
    }
    ChangeStartPosition();
}

void JumpHorizontalMoveOnce::DisableUpdate() {
    Jump::DisableUpdate();
    // The revive has centred it, and a slide would carry it off the straightened track.
    moveTween.Kill();
    _isReleased = true;
    if (arrow) arrow->SetActive(false);
}

void JumpHorizontalMoveOnce::DrawDebugLines() const {
    Jump::DrawDebugLines();
    DrawDebugMarker(IfResetPosition());
}

}  // namespace game::gameplay
