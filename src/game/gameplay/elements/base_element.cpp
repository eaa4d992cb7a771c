/*
 * Moves a track element as the ball nears it and reports what a hit earns. PreInitialize copies
 * the level's record, and Initialize must follow, because it turns the record's offsets into world
 * positions according to updateType. From then on UpdateElement works out the place from the
 * distance to the ball, not from elapsed time. Grades go to the controller and effects to the
 * theme controller, both of which Initialize stores.
 */
#include "game/gameplay/elements/base_element.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/impulse_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/forward_area.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_controller.h"
#include "game/gameplay/theme/theme_icon.h"
#include "mathutils/float_anim.h"

namespace game::gameplay {

using namespace engine;

namespace {

/// A MoveCycle element swings once while the ball covers this distance.
constexpr float SWAY_WAVELENGTH = 30;
/// Its laid-out x shifts that swing by a whole period for this many units.
constexpr float SWAY_PHASE_SPAN = 5;
constexpr float IMPULSE_DURATION = 0.3f;
/// Keeps a ball that is exactly on the edge of the range inside it, whatever the rounding.
constexpr float RANGE_EPSILON = 1e-5f;

}  // namespace

void BaseElement::Describe(Fields& fields) {
    fields("cameraShark", cameraShark);
    fields("perfectRange", perfectRange);
    fields("cubeType", cubeType);
}

void BaseElement::PreInitialize(const ElementData& data) {
    updateType = data.updateType;
    begin = data.begin;
    end = data.end;
    mstartPos = data.mstartPos;
    mfendPos = data.mfendPos;
    msLeft = data.msLeft;
    istheme = data.isTheme;
    isLastForward = data.isLastForward;
}

void BaseElement::Initialize(GameplayController& gameplayController) {
    _gameplayController = gameplayController;
    themeController = gameplayController.GetThemeController();
    collider = Owner().GetComponent<Collider>();
    triggered = false;
    // Has to follow PreInitialize, whose updateType it reads. It also moves a Move element, so
    // cacheX and posZ below record the start of that approach and not its end.
    RecordApproachStart();

    update = true;
    cacheX = Position().x;
    cacheY = 0;
    posZ = Position().z;
    EffectPoint = Owner().Find("EffectPoint");
    isTriggerThemeChange = false;
    if (IsThemePoint()) AddImpulse();
}

void BaseElement::RecordApproachStart() {
    if (updateType == ElementUpdateType::MoveCycle) msStartPos = Position();
    if (updateType == ElementUpdateType::MoveForwardWithBall) mfstartMove = Position();
    if (updateType == ElementUpdateType::Move) {
        // The laid-out place is where the approach ends, so it is read before the element is moved
        // away. Unrotated at (1, 0, 40) with an mstartPos of (3, 0, 0), it starts at (4, 0, 40)
        // and slides back to x 1.
        mendMove = Position();
        mstartMove = Position() + Owner().Rotation() * mstartPos;
        Owner().SetPosition(mstartMove);
    }
}

void BaseElement::UpdateElement(float dis) {
    // Handled before the check of update, so DisableUpdate does not stop an element that rides
    // with the ball.
    if (updateType == ElementUpdateType::MoveForwardWithBall) return RideWithBall(dis);
    if (!update) return;
    if (updateType == ElementUpdateType::Move)
        Owner().SetPosition(Lerp(mstartMove, mendMove, GetPercent(dis)));
    if (updateType == ElementUpdateType::MoveCycle) {
        // The laid-out x only shifts the phase; the swing itself is centred on x 0. At x 2.5 and
        // dis 15 the phase is 0.5 + 0.5 = 1, a whole period, while msLeft runs the swing the other
        // way and gives 0.5 - 0.5 = 0.
        const float phase = msStartPos.x / SWAY_PHASE_SPAN + (msLeft ? -dis : dis) / SWAY_WAVELENGTH;
        Owner().SetPositionX(HorizontalScale * mathutils::FloatAnim::Wave11(phase));
    }
}

void BaseElement::RideWithBall(float dis) {
    // dis is measured to the fixed start, so once the ball has passed it, -dis is how far the ball
    // has gone beyond. With a start at z 100 and an mfendPos of 20, a dis of -5 puts the element
    // at 105 and -30 holds it at 120. It moves only while it is the last tile entered.
    if (dis > 0 || _gameplayController->MainBall()->LastTile() != this) return;
    Owner().SetPosition({0, Position().y, mfstartMove.z + std::min(-dis, mfendPos)});
}

float BaseElement::GetPercent(float dis) const {
    if (dis > begin) return 0;
    // Testing begin == end here keeps the division below from dividing by zero. With begin 50 and
    // end 5, a dis of 27.5 gives 22.5 / 45 = 0.5.
    if (dis < end || begin == end) return 1;
    return (begin - dis) / (begin - end);
}

void BaseElement::ResetElement() {
    update = true;
    // Swaying has changed x, and ResetAfter reads x again to set the phase, so the recorded value
    // is put back first.
    Owner().SetPositionX(cacheX);
    isTriggerThemeChange = false;
}

Vec3 BaseElement::IfResetPosition() const {
    // A riding element keeps pace with the ball, so the distance to its present position would not
    // show how far the ball has gone; its start stays put.
    return updateType == ElementUpdateType::MoveForwardWithBall ? mfstartMove : Position();
}

void BaseElement::OnRevive() {
    // Back at its start, it can be ridden again; its height is left as it is.
    if (updateType == ElementUpdateType::MoveForwardWithBall)
        Owner().SetPosition({mfstartMove.x, Position().y, mfstartMove.z});
}

void BaseElement::TriggerThemeChange() {
    // Sets the flag and reads its old value in one step, so repeated touches change the theme once
    // until ResetElement clears it.
    if (std::exchange(isTriggerThemeChange, true)) return;
    themeController->ThemeChange();
    if (_themeIcon) _themeIcon->Trigger();
    if (_collisionImpulseSource) _collisionImpulseSource->GenerateImpulse();
}

void BaseElement::AddThemeIcon(ThemeIcon& icon) {
    _themeIcon = icon;
}

void BaseElement::AddForwardArea(ForwardArea& area) {
    forwardArea = area;
}

void BaseElement::AddImpulse() {
    // Reuses a source that is already there, so a second call only sets its values again.
    _collisionImpulseSource = Owner().GetOrAddComponent<ImpulseSource>();
    _collisionImpulseSource->SetDefinition({ImpulseShape::Explosion, IMPULSE_DURATION, ImpulseType::Uniform});
    _collisionImpulseSource->SetDefaultVelocity(cameraShark);
}

void BaseElement::TrggerPerfectOrGreat(TileTriggerParticalType effectType, bool isPerfect) {
    themeController->GetEffectPlay(effectType, EffectPoint, isPerfect);
}

bool BaseElement::IsMainBall(const BaseBall& ball) const {
    // Before Initialize there is no controller, and no ball counts as the main one.
    return _gameplayController && &ball == _gameplayController->MainBall();
}

bool BaseElement::IsWithinPerfectRange(float x, float leeway) const {
    // Only x counts, and both edges are included. For an element at x 1 with a perfectRange of 0.5
    // and a leeway of 0.1, a ball from 0.4 to 1.6 earns a Perfect.
    return std::abs(Position().x - x) <= perfectRange + leeway + RANGE_EPSILON;
}

void BaseElement::Grade(bool isPerfect) {
    isPerfect ? _gameplayController->Perfect(Name(), istheme) : _gameplayController->Great();
}

void BaseElement::ShakeCamera() {
    if (_collisionImpulseSource && !IsThemePoint()) _collisionImpulseSource->GenerateImpulse();
}

void BaseElement::CelebrateBigJump(bool withNoise) {
    if (withNoise) themeController->TriggerNoiseSpecialEffect();
    themeController->TriggerBigJumpSpecialEffect();
    _gameplayController->TriggerMidShotAni();
}

void BaseElement::DrawDebugLines() const {
    // Worked out from where the element stands now, so the marker shifts along once it has moved.
    if (updateType == ElementUpdateType::Move) DrawDebugMarker(Owner().TransformPoint(mstartPos));
    if (updateType == ElementUpdateType::MoveForwardWithBall)
        DrawDebugMarker(Owner().TransformPoint(FORWARD * mfendPos));
}

void BaseElement::DrawDebugMarker(Vec3 position) {
    DebugDraw::WireBox({position, Vec3(0.25f)}, Color{0, 1, 0});
}

}  // namespace game::gameplay
