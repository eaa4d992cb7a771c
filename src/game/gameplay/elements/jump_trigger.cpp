/*
 * Turns a landing on this jump into a signal for others. Every contact gets the plain jump's
 * handling first; then, for the main ball and unless the tile was tagged for a revive, the camera
 * shakes, the scenery celebrates and each child jump starts its slide. Children must be added
 * before the ball arrives.
 */
#include "game/gameplay/elements/jump_trigger.h"

#include "engine/render/debug_draw.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/railway.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(JumpTrigger);

void JumpTrigger::PreInitialize(const ElementData& data) {
    Jump::PreInitialize(data);
    PlayState("Normal");
}

void JumpTrigger::Initialize(GameplayController& gameplayController) {
    Jump::Initialize(gameplayController);
    AddImpulse();
}

void JumpTrigger::TriggerEnter(BaseBall& ball) {
    Jump::TriggerEnter(ball);
    if (joinRivive || !IsMainBall(ball)) return;
    ShakeCamera();
    CelebrateBigJump(/*withNoise=*/!GetThemeIcon());
    for (const Ref<JumpHorizontalMoveOnce>& child : children) child->MoveTriggered();
}

void JumpTrigger::ResetElement() {
    Jump::ResetElement();
    // The revive tag lasts for one run only, so after a reset the jump releases its children
    // again.
    joinRivive = false;
}

bool JumpTrigger::IsChild(const JumpHorizontalMoveOnce& child) const {
    // Children are compared by address, so an equal-looking jump elsewhere does not count.
    return std::ranges::count(children, &child, &Ref<JumpHorizontalMoveOnce>::Get) > 0;
}

/// A line across the track where the ball will be when each child has finished its slide.
void JumpTrigger::DrawDebugLines() const {
    constexpr float ASSUMED_SPEED = 10;
    constexpr float HALF_LINE = 4;
    Jump::DrawDebugLines();
    const float speed = _gameplayController ? _gameplayController->GetRailway().SpeedForward : ASSUMED_SPEED;
    for (const Ref<JumpHorizontalMoveOnce>& child : children) {
        const Vec3 middle(0, Position().y, Position().z + speed * child->MoveTime());
        DebugDraw::Line(middle - RIGHT * HALF_LINE, middle + RIGHT * HALF_LINE, Color{0, 1, 1});
    }
}

}  // namespace game::gameplay
