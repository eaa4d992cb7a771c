#include "game/gameplay/ball/ball.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/host/game_hold.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "game/config/config_simple_accessor.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/camera_utility.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Ball);

namespace {

constexpr float FALL_SPEED = 6;
constexpr float FINISH_LANE_HALF_WIDTH = 1.5f;
constexpr float HOLD_EDGE_TOLERANCE = 0.2f;

float UnitsPerPixel() {
    return config::ConfigSimpleAccessor::GetGameConfig().SlideSpeed() / static_cast<float>(Screen::Width());
}

}  // namespace

void Ball::Describe(Fields& fields) {
    BaseBall::Describe(fields);
    fields("useCurve", useCurve);
    fields("curve", curve);
}

void Ball::Initialize(GameObject& parent, Vec3 startLocalPos, GameplayController& gameplayController) {
    BaseBall::Initialize(parent, startLocalPos, gameplayController);
    Owner().SetActive(true);
    Owner().SetParent(&parent);
    StartRoleLocalPos = startLocalPos;
    ResetBall();
}

void Ball::ResetBall() {
    _isInvincible = false;
    SetLocalPosition(StartRoleLocalPos);
    ChangeStateTo(BallState::Static);
    Owner().SetRotation({});
    ballModelObj->SetLocalPosition({});
    ballModelObj->SetLocalRotation({});
    _currentTile = _lastTile = nullptr;
    collideTileList.clear();
    jumpUtilInfo.reset();
    SelfMoveMaxDistance = Constant::Distance;
    _anchoredPressStep.reset();
    _touchedAtRest.clear();
    SetInvincible(false, true);
    BaseBall::ResetBall();
}

void Ball::EndJumpTrigger() {
    SelfMoveMaxDistance = FINISH_LANE_HALF_WIDTH;
    BaseBall::EndJumpTrigger();
}

void Ball::UpdateRole() {
    switch (_currentState) {
        case BallState::Move: Run(); break;
        case BallState::JumpUp:
        case BallState::JumpDown: Fly(); break;
        case BallState::DropDie: Fall(); break;
        case BallState::Land:
            GetGameplayController().GetCameraUtility().SetTargetFollowY(false);
            ChangeStateTo(BallState::Move);
            break;
        case BallState::Finish: ballRoleObj->Rotate(RIGHT * ForwardRotateSpeed * Time::DeltaTime()); break;
        default: break;
    }
}

void Ball::Run() {
    Steer();
    if (_currentTile) {
        ResetPosY(_currentTile->RealPosY());
    } else if (!_isInvincible && GetGameplayController().HasMoreHp()) {
        GetGameplayController().ReduceHP();
    } else if (!_isInvincible) {
        ChangeStateTo(BallState::DropDie);
        Fall();
    }
    Roll();
}

void Ball::Fly() {
    Steer();
    if (Jumping() > 0.5f) ChangeStateTo(BallState::JumpDown);
    Roll();
}

void Ball::Fall() {
    SetPosition(Owner().Position() + (Owner().Forward() - Owner().Up()) * (FALL_SPEED * Time::DeltaTime()));
}

void Ball::Roll() {
    ballModelObj->Rotate(RIGHT * ForwardRotateSpeed * Time::DeltaTime());
}

float Ball::Jumping() {
    float percent = std::max(0.0f, jumpUtilInfo.value().GetPercentByPosZ(Owner().Position()));
    if (useCurve && percent <= 1) percent = curve.Evaluate(percent);
    SetPositionY(jumpUtilInfo->GetHeightByPercent(percent));
    return percent;
}

void Ball::Steer() {
    // A full-screen ad that holds the run takes the pointer for itself: dragging over it must not steer.
    if (GameHold::IsHeld()) return;
    Input::GetPointer() ? MoveX() : ResetTurning();
}

/// Runs every step, so that a press, or the first move since the window changed, still counts when it comes
/// while the ball lands or the run is paused.
void Ball::NotePointer() {
    if (Input::GetPointerDown()) {
        _pressStep = Time::StepCount();
    } else if (_anchoredPressStep == _pressStep && Screen::Viewport() != _anchorViewport &&
               Input::PointerDelta() != Vec2()) {
        // The window changed under the finger, and pixels from before and after do not compare: the first
        // move since gives the drag a new anchor, from which it goes on toward where it was heading.
        const Vec2 pointer = Input::PointerPosition();
        Anchor(pointer, centerX + (pointer.x - Input::PointerDelta().x - pos.x) * _unitsPerPixel);
    }
}

/// From here the drag moves the ball from `ballX` by the pointer's travel from `pointer`, in this window.
void Ball::Anchor(Vec2 pointer, float ballX) {
    pos = pointer;
    centerX = ballX;
    _anchorViewport = Screen::Viewport();
    _unitsPerPixel = UnitsPerPixel();
}

void Ball::MoveX() {
    const float x = Owner().Position().x;
    NotePointer();
    const Vec2 pointer = Input::PointerPosition();
    if (_anchoredPressStep != _pressStep) {
        _anchoredPressStep = _pressStep;
        Anchor(pointer, x);
    }
    const float destination = centerX + (pointer.x - pos.x) * _unitsPerPixel;
    SetPositionX(
        std::clamp(Lerp(x, destination, Constant::MoveScale / 4), -SelfMoveMaxDistance, SelfMoveMaxDistance));
}

std::optional<float> Ball::PointerXFor(float x) const {
    if (_anchoredPressStep != _pressStep) return std::nullopt;
    return pos.x + (x - centerX) / _unitsPerPixel;
}

void Ball::ResetTurning() {
    const float share = Clamp01(Time::DeltaTime() * m_roleRotationSpeed());
    ballModelObj->SetRotation(glm::slerp(ballModelObj->Rotation(), Quat(), share));
}

void Ball::SetInvincible(bool i, bool isInit) {
    GameObject* look = Owner().Find("Invincible/Animation");
    if (!look) return;
    look->Parent()->SetActive(false);
    look->Parent()->SetActive(i && !isInit);
    if (auto* animator = look->GetComponent<Animator>())
        animator->Play(isInit ? "Normal" : i ? "Chibang" : "Out", 0);
}

void Ball::OnTriggerEnter(Collider& other) {
    auto* element = other.Owner().GetComponent<BaseElement>();
    if (!element || IsDead()) return;
    // The tile that it waits on is triggered when the run sets off, and would otherwise be graded twice. The
    // rest, such as a coin on that tile, it touches as it sets off: their contact has begun by then.
    if (_currentState == BallState::Static) {
        if (!dynamic_cast<Tile*>(element)) _touchedAtRest.emplace_back(other);
        return;
    }
    element->TriggerEnter(*this);
}

void Ball::BeginMovement(bool) {
    ChangeStateTo(BallState::Move);
    std::vector<Ref<Collider>> touched;
    touched.swap(_touchedAtRest);
    for (const Ref<Collider>& collider : touched)
        if (collider && collider->IsActiveAndEnabled()) OnTriggerEnter(*collider);
}

void Ball::OnTriggerExit(Collider& other) {
    std::erase_if(_touchedAtRest, [&](const Ref<Collider>& collider) { return collider.Get() == &other; });
    auto* tile = other.Owner().GetComponent<Tile>();
    if (tile && !IsDead()) tile->TriggerExit(*this);
}

void Ball::OnTileEnter(Tile& tile) {
    if (IsDead()) return;
    collideTileList.emplace(collideTileList.begin(), tile);
    _currentTile = _lastTile = tile;
}

void Ball::UpdateResetTileList() {
    std::erase_if(collideTileList, [this](const Ref<Tile>& tile) { return !tile || !IsOver(*tile); });
    _currentTile = collideTileList.empty() ? nullptr : collideTileList.front().Get();
}

bool Ball::IsOver(const Tile& tile) const {
    const Vec3 position = Owner().Position();
    const Vec3 gap = glm::abs(tile.TileCenter() - position);
    if (gap.z > tile.TileHeight()) return false;
    if (tile.Name() != "Hold") return gap.x <= tile.TileWidth();
    // A hold may run aslant.
    const float aside = std::abs(tile.Owner().InverseTransformPoint(position).x);
    return aside <= tile.Box().WorldBounds().extents.x + HOLD_EDGE_TOLERANCE;
}

}  // namespace game::gameplay
