/*
 * Launches the ball from a jump tile and grades its landing there. PreInitialize takes tilt and
 * distance from the map data; a landing then runs through TriggerEnter, which calls
 * OnFirstContact, UIChange and Launch in turn. UIChange shows the landing before the grade. Many
 * branches depend on the element's name, so renaming one changes what it does.
 */
#include "game/gameplay/elements/jump.h"

#include "engine/core/fields.h"
#include "game/core/game.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/elements/effect_util.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/gameplay_events.h"
#include "game/gameplay/theme/theme_controller.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Jump);

namespace {

JumpRotState TiltOf(float degrees) {
    if (degrees == 0) return JumpRotState::None;
    // -45 and 315 both mean Left, 45 means Right. Among positive angles 315 alone is taken as
    // Left, so 330 counts as Right.
    return degrees < 0 || Approximately(degrees, 315) ? JumpRotState::Left : JumpRotState::Right;
}

TileTriggerParticalType EffectFamilyOf(std::string_view name) {
    if (name == "BigJump") return TileTriggerParticalType::Jump2;
    if (name == "JumpTrigger") return TileTriggerParticalType::JumpTrigger;
    if (name == "JumpTriggerMove") return TileTriggerParticalType::JumpTriggerMove;
    // Names are matched whole, not by prefix, so FinishJump and Theme end up here too.
    return TileTriggerParticalType::Jump1;
}

}  // namespace

void Jump::Describe(Fields& fields) {
    Tile::Describe(fields);
    fields("rotAngle", rotAngle);
    fields("rotY", rotY);
    fields("JumpDistance", _jumpDistance);
    fields("cameraFollow", cameraFollow);
    fields("JumpHeightParam", JumpHeightParam);
    fields("jumpHeightMax", jumpHeightMax);
    fields("goQuad", goQuad);
}

void Jump::PreInitialize(const ElementData& data) {
    BaseElement::PreInitialize(data);
    rotState = TiltOf(data.rot.z);
    PlaceMarkers("Tap_Tile/Dummy001", data.se);
    _jumpDistance = initJumpDistance = data.jumpDistance;
}

void Jump::Initialize(GameplayController& gameplayController) {
    Tile::Initialize(gameplayController);
    cacheY = rotState == JumpRotState::None ? 0 : rotY;
    if (Name() == "BigJump") AddImpulse();
}

void Jump::TriggerEnter(BaseBall& ball) {
    if (!IsMainBall(ball) || ball.IsDead()) return;
    // The flag guards the start and lap calls alone, until ResetElement clears it; the launch
    // follows on each accepted contact.
    if (!std::exchange(triggered, true)) OnFirstContact();
    ball.OnTileEnter(*this);
    if (istheme) TriggerThemeChange();
    UIChange(ball.Owner().Position().x);
    Launch(ball, _jumpDistance, JumpHeight(), cameraFollow);
}

void Jump::OnFirstContact() {
    GameplayController& controller = *_gameplayController;
    if (Name() == "Start" && controller.IfiniteMode() && controller.CurrentGameplayData().IfiniteCount > 0) {
        controller.OnIfiniteLevelStart();
    }
    if (Name() != "FinishJump") return;
    if (controller.HasLapsLeft()) controller.OnIfiniteLevelFinish();
    // Asked again because OnIfiniteLevelFinish may use up the last lap; the end event then goes
    // out on the same contact. If no laps were left before, the event alone is sent.
    if (!controller.HasLapsLeft()) Game::GetEventManager().Raise(OnEndJumpTriggerEvent{});
}

void Jump::UIChange(float x) {
    if (isDeath || Name() == "Start" || cubeType == CubeType::None) return;
    ShowLanding();
    // A cubeType of FollowEnd makes the landing Perfect at whatever x; the others must pass the
    // range test.
    const bool isPerfect = cubeType == CubeType::FollowEnd || IsWithinPerfectRange(x, LANDING_LEEWAY);
    Grade(isPerfect);
    ShowGrade(isPerfect);
    // OnFirstContact has already run, so this sees the laps as they stand after the finish.
    if (Name() == "FinishJump" && !_gameplayController->HasLapsLeft()) themeController->EndTheme();
}

void Jump::ShowLanding() {
    if (cubeType == CubeType::FollowEnd) ReplayEffect(Owner().FindComponent<ParticleSystem>("Effect"));
    if (IsBigJump()) SetQuadVisible(false);
    if ((cubeType == CubeType::BigJump || cubeType == CubeType::Jump) && Name() == "Theme")
        TriggerThemeChange();
    if (cubeType == CubeType::Jump && Name() == "BigJump") {
        ShakeCamera();
        CelebrateBigJump();
    }
}

void Jump::ShowGrade(bool isPerfect) {
    // FollowEnd is left out, since ShowLanding replays an effect of its own for it.
    if (cubeType != CubeType::FollowEnd) TrggerPerfectOrGreat(EffectFamilyOf(Name()), isPerfect);
    PlayState(isPerfect ? "Perfect" : "Great");
    if (isPerfect) {
        themeController->SetQuadType(QuadType::Perfect);
    } else if (IsBigJump() || cubeType == CubeType::Jump) {
        themeController->SetQuadType(IsBigJump() ? QuadType::Combo : QuadType::Normal);
    }
}

void Jump::SetQuadVisible(bool visible) {
    if (goQuad) goQuad->SetActive(visible);
}

void Jump::ResetElement() {
    Tile::ResetElement();
    SetQuadVisible(true);
    PlayState("Normal");
    triggered = false;
}

void Jump::JumpDeath() {
    // From here UIChange returns at once, so a landing shows no grade while this is set.
    isDeath = true;
    PlayState("Normal", true);
    // ShowLanding may have hidden the quad.
    SetQuadVisible(true);
}

void Jump::DisableUpdate() {
    Tile::DisableUpdate();
    PlayState(Name() == "JumpTrigger" ? "ReviveNormal" : "Normal");
    // A tile still above the ground is laid flat at height 0, and cacheY is cleared to agree with
    // it.
    if (Position().y > 0) {
        cacheY = 0;
        Owner().SetPositionY(0);
        Owner().SetRotation({});
    }
}

bool Jump::ShouldShowSettings() const {
    return Name() == "Jump" || Name() == "BigJump" || Name() == "Jump1" || Name() == "Jump2";
}

void Jump::ApplyRotationPreset() {
    if (Name() != "Jump" && Name() != "BigJump") return;
    const float side = rotState == JumpRotState::Right ? 1.0f : rotState == JumpRotState::Left ? -1.0f : 0.0f;
    Owner().SetLocalPositionY(side == 0 ? 0 : rotY);
    // The x and y angles are kept. With rotAngle 45, Left gives a z of -45, which TiltOf would
    // read as Left again.
    Owner().SetLocalEulerAngles({Vec2(Owner().LocalEulerAngles()), side * rotAngle});
}

void Jump::DrawDebugLines() const {
    Tile::DrawDebugLines();
    DrawDebugArc(_jumpDistance, JumpHeight());
    if (const GameObject* point = Owner().Find("triggerPoint")) DrawDebugMarker(point->Position());
}

}  // namespace game::gameplay
