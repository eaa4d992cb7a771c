/*
 * Carries the ball along a group of tiles. Contact makes a tile Ready, and once the ball is beyond
 * its centre it turns to Move, is graded, and either slides forward or, as the last of the group,
 * launches the ball. Update drives both the wait and the slide, and switches itself off when no
 * ball is held. The tiles share one flag that marks where a group begins, so the order of contacts
 * matters. Initialize, ResetElement and OnRevive all drop the held ball through ForgetBall.
 */
#include "game/gameplay/elements/just_move_forward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/elements/effect_util.h"
#include "game/gameplay/elements/forward_area.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/gameplay_events.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(JustMoveForward);

namespace {

constexpr float DETECTION_HALF_DEPTH = 0.1f;
constexpr float NEIGHBOUR_RANGE = 2;

/// Whether the next contact is the first of a group.
bool& isNewGroup() {
    struct Flag {
        bool isSet = true;
    };
    // The flag lives in the world, not in a tile, and is returned by reference so that callers can
    // read and replace it in one step.
    return World::Get<Flag>().isSet;
}

}  // namespace

void JustMoveForward::Describe(Fields& fields) {
    Tile::Describe(fields);
    fields("tileLayerMask", tileLayerMask);
    fields("JumpHeightParam", JumpHeightParam);
    fields("jumpHeightMax", jumpHeightMax);
    fields("forwardCheckdistance", forwardCheckdistance);
    fields("detectionBoxColor", detectionBoxColor);
}

void JustMoveForward::PreInitialize(const ElementData& data) {
    Tile::PreInitialize(data);
    lastJumpDistance = data.jumpDistance;
    PlaceMarkers("Tap_Tile/Dummy001", data.se);
}

void JustMoveForward::Initialize(GameplayController& gameplayController) {
    Tile::Initialize(gameplayController);
    isNewGroup() = true;
    ForgetBall();
    isDown = false;
    PosStart = Position();
    _effect = Owner().FindComponent<ParticleSystem>("Effect");
}

float JustMoveForward::JumpHeight() const {
    // With the default parameters a distance of 4 gives a height of 1, while a distance of 10
    // would give 2.5 and is held to 1.5.
    return std::min(lastJumpDistance * JumpHeightParam, jumpHeightMax);
}

void JustMoveForward::TriggerEnter(BaseBall& ball) {
    if (!IsMainBall(ball)) return;
    Tile::TriggerEnter(ball);
    // The exchange reads the flag and arms it for the next contact. In a group of three the first
    // tile finds true and starts the hold with its own length, the second and third find false,
    // and the third, being last, leaves true for the next group.
    if (std::exchange(isNewGroup(), isLastForward)) RoleHold(ball, _holdLength);

    currentBall = ball;
    _states = States::Ready;
    SetUpdating(true);
    // The ball may already be beyond the centre on contact, and the move then starts without
    // waiting for an Update. The ball and the Ready state must be set before this call, since it
    // reads both.
    MoveOnceTheBallHasPassed();
    if (!isLastForward) ReplayEffect(_effect);
}

void JustMoveForward::TriggerExit(BaseBall& ball) {
    Tile::TriggerExit(ball);
    // Another ball leaving must not end the slide under the one that is held.
    if (&ball == currentBall) {
        currentBall = nullptr;
        isMoving = false;
    }
    if (_effect) _effect->Owner().SetActive(false);
    if (isLastForward) Game::GetEventManager().Raise(OnForwardEndEvent{this});
}

void JustMoveForward::Update() {
    if (!currentBall) return SetUpdating(false);
    if (!_gameplayController->Playing()) return;
    MoveOnceTheBallHasPassed();
    if (isMoving && !isLastForward) Slide();
}

void JustMoveForward::MoveOnceTheBallHasPassed() {
    // Requiring Ready makes the move start once for each contact. A ball exactly level with the
    // centre still waits.
    if (_states != States::Ready || currentBall->Owner().Position().z <= Position().z) return;
    _states = States::Move;
    OnStartMove();
}

void JustMoveForward::OnStartMove() {
    PerformMusicJudgement();
    CelebrateBigJump();
    if (isLastForward) {
        Launch(*currentBall, lastJumpDistance, JumpHeight(), false);
    } else {
        StartMoving();
    }
}

void JustMoveForward::StartMoving() {
    isMoving = true;
    SetUpdating(true);
}

void JustMoveForward::PerformMusicJudgement() {
    // A second contact can make the tile Ready again, but it is not graded again until ForgetBall
    // clears this flag.
    if (std::exchange(isJudged, true)) return;
    const bool isPerfect = IsWithinPerfectRange(currentBall->Owner().Position().x, LANDING_LEEWAY);
    Grade(isPerfect);
    // A tile without an effect of its own shows the shared one. A last tile that has one shows the
    // jump's, because TriggerEnter does not replay its own; the others have replayed theirs
    // already.
    if (!_effect) {
        TrggerPerfectOrGreat(TileTriggerParticalType::JustMoveForward, isPerfect);
    } else if (isLastForward) {
        TrggerPerfectOrGreat(TileTriggerParticalType::Jump1, isPerfect);
    }
    PlayState(isPerfect ? "Perfect" : "Great");
    themeController->SetQuadType(isPerfect ? QuadType::Perfect : QuadType::Normal);
}

void JustMoveForward::Slide() {
    // The check comes before the step, so a blocked tile stays where it is in this frame.
    if (IsNextTileInTheWay()) return StopMoving();
    Owner().SetPositionZ(Position().z + _gameplayController->GetRailway().SpeedForward * Time::DeltaTime());
}

Bounds JustMoveForward::DetectionBox() const {
    const Vec3 half = Box().Size() / 2.0f;
    // The box is a thin slice ahead of the tile. With a half depth of 1 and a check distance of
    // 0.5 its centre lies 1.5 ahead of the tile's, and it reaches 0.1 to either side of that.
    return {Position() + Owner().Forward() * (forwardCheckdistance + half.z),
            {half.x, half.y, DETECTION_HALF_DEPTH}};
}

bool JustMoveForward::IsNextTileInTheWay() const {
    if (!collider) return false;
    const Bounds ahead = DetectionBox();
    const auto found = Physics::OverlapBox(ahead.center, ahead.extents, Owner().Rotation(), tileLayerMask);
    return std::ranges::any_of(found, [this](const Collider* other) {
        const Tile* tile = other->Owner().GetComponent<Tile>();
        // The tile's own collider may be among the hits, so it is left out, as are tiles whose
        // centres are more than 2 away along z.
        return tile && tile != this && std::abs(tile->Position().z - Position().z) <= NEIGHBOUR_RANGE;
    });
}

void JustMoveForward::OnStartAnimatorFinish() {
    // The area is started once until a reset or a new initialisation clears the flag, however
    // often this is called.
    if (!std::exchange(isDown, true) && forwardArea) forwardArea->StartMove();
}

// Updating is not switched off here: the next Update finds no ball and does that itself. The group
// flag and isDown are also left alone, so a revive does not repeat the drop.
void JustMoveForward::ForgetBall() {
    currentBall = nullptr;
    isMoving = isJudged = false;
    _states = States::None;
}

void JustMoveForward::ResetElement() {
    isNewGroup() = true;
    ForgetBall();
    isDown = false;
    PlayState("Normal");
    Tile::ResetElement();
    if (forwardArea) forwardArea->ResetForwardArea();
}

void JustMoveForward::ResetAfter() {
    Tile::ResetAfter();
    // The tile has slid since it was placed, so its start is read again once the base class has
    // finished its own step.
    PosStart = Position();
}

void JustMoveForward::OnRevive() {
    Tile::OnRevive();
    ForgetBall();
}

void JustMoveForward::DrawDebugLines() const {
    Tile::DrawDebugLines();
    if (isLastForward) return DrawDebugArc(lastJumpDistance, JumpHeight());
    if (!collider) return;
    DebugDraw::WireBox(DetectionBox(), detectionBoxColor);
    if (isMoving)
        DebugDraw::Line({PosStart.x, Position().y, PosStart.z}, DetectionBox().center, detectionBoxColor);
}

}  // namespace game::gameplay
