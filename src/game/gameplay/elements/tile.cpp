/*
 * Gives tiles their shared life: dropping in, meeting the ball, grading, and throwing it on.
 * TriggerEnter is the main path; it lands the ball through OnCollideBall and EndJump, then starts
 * what the kind of tile calls for and poses the role. Launch and BeginJump take the ball back into
 * the air, storing the arc in the ball itself. Several choices depend on the object's name, such
 * as "Start", "Hold", "EndPlatform" and "MoveForward", so renaming an object changes how it
 * behaves. Initialize must come first, as it finds the collider that the size queries use.
 */
#include "game/gameplay/elements/tile.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/prefab.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/elements/hold_point_item.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_change_material.h"
#include "game/gameplay/theme/theme_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Tile);

namespace {
constexpr float WIDE_HALF_WIDTH = 4;
constexpr float WIDE_HALF_LENGTH = 100;
/// The camera follows a jump that is higher than this.
constexpr float HIGH_JUMP = 3;
}  // namespace

void Tile::Describe(Fields& fields) {
    BaseElement::Describe(fields);
    fields("revivePos", revivePos);
    fields("Sp", Sp);
    fields("boxMeshRenderer", boxMeshRenderer);
    fields("endTran", endTran);
    fields("follow", follow);
    fields("goHoldEffect", goHoldEffect);
    fields("goHoldPoint", goHoldPoint);
    fields("goSliderYu", goSliderYu);
    fields("goFollowNormal", goFollowNormal);
    fields("goFollowDown", goFollowDown);
    fields("goSled", goSled);
}

void Tile::Initialize(GameplayController& gameplayController) {
    // An approach motion is about to take it away from where its mids were measured.
    const float placedZ = Position().z;
    BaseElement::Initialize(gameplayController);
    box = Owner().GetComponent<BoxCollider>();
    _themeChangeMaterial = Owner().GetComponent<ThemeChangeMaterial>();
    if (IsHold() && boxMeshRenderer) {
        follow->SetPosition(Position());
        BuildHoldPoints(placedZ);
    }
    if (cubeType != CubeType::None) InitAimator();
    StowSled();
    SetUpdating(false);
}

void Tile::ResetElement() {
    BaseElement::ResetElement();
    if (IsHold()) {
        isUpdatePos = false;
        follow->SetPosition(Position());
        // The state is restarted from time 0, since the tile may have been left partway through an
        // animation.
        PlayState("Normal", true);
        if (goSliderYu) goSliderYu->SetActive(true);
        StowSled();
    }
    if (cubeType != CubeType::None) InitAimator();
    if (cubeType == CubeType::Follow) SetFollowPressed(false);
    for (const Ref<HoldPointItem>& point : holdPointItems) point->ResetElement();
    isDeath = false;
}

float Tile::TileWidth() const {
    // Both size queries return fixed extents for an Sp tile. TileHeight measures along z, and for
    // other tiles it needs the box that Initialize found.
    return Sp ? WIDE_HALF_WIDTH : DefaultBorderSize + RecycleWidthTolerance;
}

float Tile::TileHeight() const {
    return Sp ? WIDE_HALF_LENGTH : box->Size().z + RecycleHeightTolerance;
}

void Tile::InitAimator() {
    // The tile named "Start" is never prepared for a drop, and InitGenerate passes over it in the
    // same way.
    if (Name() != "Start") _dropIn.Prepare(Owner());
}

void Tile::StartAnimator() {
    // Repeated calls are harmless to a drop under way, because only the first one starts it.
    if (!_dropIn.HasStarted()) _dropIn.Start(cacheY, {this, &Tile::OnStartAnimatorFinish});
}

void Tile::InitGenerate() {
    if (Name() == "Start") return;
    _dropIn.Skip(cacheY);
    // Skipping the drop does not skip what follows it: a derived tile still gets the call that,
    // for instance, sets a forward area moving.
    OnStartAnimatorFinish();
}

void Tile::TriggerEnter(BaseBall& ball) {
    if (!IsMainBall(ball)) return;
    if (istheme) TriggerThemeChange();
    if (Name().starts_with("Hold")) themeController->TriggerHoldEffectShowHide(true);
    OnCollideBall(ball);

    // A tile marked as dead still lands the ball but does not begin its hold again.
    if (IsHold() && !isDeath) BeginHold(ball);
    // A follow tile is graded on contact and always as perfect, so the x passed here has no
    // effect.
    if (cubeType == CubeType::Follow) SliderRange(0, true);

    if (Name().starts_with("EndPlatform")) {
        if (Animator* role = ball.MovingRoleAnimator()) {
            role->SetSpeed(1);
            role->SetFloat("Blend", 0);
            role->Play("End");
        }
    } else if (!Name().starts_with("MoveForward")) {
        // MoveForward tiles are left out because they start the role's hold themselves, once for
        // the whole group. A length of 0 plays the hold at normal speed.
        RoleHold(ball, cubeType == CubeType::Slider   ? sliderLength
                       : cubeType == CubeType::Follow ? holdLength
                                                      : 0);
    }
}

void Tile::OnCollideBall(BaseBall& ball) {
    ball.OnTileEnter(*this);
    // The ball is set on the tile's RealPosY, and only if it was coming down; otherwise its height
    // is untouched.
    EndJump(ball, RealPosY());
    if (cubeType == CubeType::Follow) {
        SetFollowPressed(true);
        _gameplayController->UpdateFollows(Owner());
    }
}

void Tile::OnExitBall(BaseBall& ball) {
    ball.OnTileExit(*this);
    if (Name().starts_with("Hold")) themeController->TriggerHoldEffectShowHide(false);
}

void Tile::SliderRange(float x, bool isFollow) {
    const bool isPerfect = isFollow || IsWithinPerfectRange(x);
    Grade(isPerfect);
    themeController->SetQuadType(isPerfect ? QuadType::Perfect : QuadType::Normal);
    if (IsHold()) ShowHoldRunning();
}

void Tile::RoleHold(BaseBall& ball, float moveLength) {
    Animator* role = ball.MovingRoleAnimator();
    if (!role) return;
    const float seconds = moveLength / _gameplayController->GetRailway().SpeedForward;
    // The speed makes speed times duration a whole number, at least 1. A length of 16 at speed 10
    // lasts 1.6 seconds, which rounds to 2 and gives 1.25; a length of 4 lasts 0.4, is raised to 1
    // and gives 2.5. Length 0 is taken apart first, as it would divide by zero.
    role->SetFloat("HoldSpeed", moveLength == 0 ? 1 : std::max(1.0f, std::nearbyint(seconds)) / seconds);
    role->SetSpeed(1);
    // Subtracting from 1 swaps 0 and 1, so successive holds alternate between the two ends of the
    // blend.
    _gameplayController->SetRoleRotateNum(1 - _gameplayController->RoleRotateNum());
    role->SetFloat("Blend", static_cast<float>(_gameplayController->RoleRotateNum()));
    role->Play("Hold");
}

void Tile::EndJump(BaseBall& ball, float tileY) {
    // A ball that is rising or already down keeps its state and its arc.
    if (!ball.IsJumpingDown()) return;
    ball.ResetPosY(tileY);
    ball.ChangeStateTo(BaseBall::BallState::Land);
    ball.jumpUtilInfo.reset();
}

void Tile::Launch(BaseBall& ball, float distance, float height, bool cameraFollow) {
    // Landing first lets a falling ball be thrown on in the same contact. A ball still in the air
    // after this is rising, and keeps the jump it has.
    EndJump(ball, Position().y);
    if (ball.IsJumping()) return;
    const Vec3 forward = ball.Owner().Forward();
    // The jump follows the ball's heading, not the tile's, and aims for a point level with this
    // tile.
    BeginJump(ball, Position(), Position() + forward * distance, forward, height, false, cameraFollow);
}

void Tile::BeginJump(BaseBall& ball, Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, bool,
                     bool cameraFollow) {
    if (!ball.IsJumping()) {
        const float height = ball.JumpScale() * heightY;
        // The scaled height decides: 1.5 at a scale of 2 is exactly 3 and does not turn the follow
        // on, while a scale of 2.5 gives 3.75 and does.
        cameraFollow |= height > HIGH_JUMP;
        ball.jumpUtilInfo.emplace(beginPos, endPos, normalDir, height, ball.Owner().Position().y);
        if (Animator* role = ball.MovingRoleAnimator()) role->Play("Jump", 0);
        ball.ChangeStateTo(BaseBall::BallState::JumpUp);
    }
    // This stands outside the check above, so a caller's request to follow holds even when the
    // ball was already jumping.
    if (cameraFollow) _gameplayController->GetCameraUtility().SetTargetFollowY(true);
}

Vec3 Tile::ReviveWorldPos() const {
    // The ball comes back one unit to the chosen side, or at the tile's centre when neither side
    // is set.
    return Position() + RIGHT * (revivePos == RevivePos::Left    ? -1.0f
                                 : revivePos == RevivePos::Right ? 1.0f
                                                                 : 0.0f);
}

void Tile::ChangeMaterial(int index, bool isSlider) {
    if (_themeChangeMaterial) _themeChangeMaterial->ChangeMaterial(index, isSlider);
}

void Tile::PlaceMarkers(std::string_view path, Vec2 se) {
    const GameObject* holder = Owner().Find(path);
    if (!holder) return;
    // The pair holds local heights: x places the start marker and y the end marker. Either may be
    // absent.
    if (GameObject* start = holder->Find("Start")) start->SetLocalPositionY(se.x);
    if (GameObject* end = holder->Find("End")) end->SetLocalPositionY(se.y);
}

void Tile::PlayState(std::string_view state, bool fromTheStart) const {
    auto* animator = Owner().GetComponent<Animator>();
    if (animator) fromTheStart ? animator->Play(state, 0) : animator->Play(state);
}

void Tile::SetFollowPressed(bool isPressed) {
    if (goFollowNormal) goFollowNormal->SetActive(!isPressed);
    if (goFollowDown) goFollowDown->SetActive(isPressed);
}

void Tile::DrawDebugLines() const {
    BaseElement::DrawDebugLines();
    if (CanRevive()) DrawDebugMarker(ReviveWorldPos());
}

void Tile::DrawDebugArc(float distance, float height) const {
    constexpr float STEP = 0.1f;
    const JumpUtil arc(0, distance, height, 0);
    const auto pointAt = [&](float along) {
        return Position() + Owner().Forward() * along +
               UP * arc.GetHeightByPercent(arc.GetPercentByPosZ(along));
    };
    // A distance of 2.05 takes 21 steps, so the last one reaches slightly beyond it. The minimum
    // of 3 keeps a very short arc visible.
    const int steps = std::max(3, static_cast<int>(std::ceil(distance / STEP)));
    for (int i = 0; i < steps; ++i)
        DebugDraw::Line(pointAt(i * STEP), pointAt((i + 1) * STEP), Color{1, 1, 0});
}

}  // namespace game::gameplay
