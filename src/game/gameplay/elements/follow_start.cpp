/*
 * Shows the tile's state as the ball passes: Normal at rest, Loop on entry, End on exit, and
 * Normal again after a reset or revive. Tile does its own work first, so the state set here comes
 * last.
 */
#include "game/gameplay/elements/follow_start.h"

#include "game/gameplay/theme/theme_controller.h"

namespace game::gameplay {

REGISTER_COMPONENT(FollowStart);

void FollowStart::Initialize(GameplayController& gameplayController) {
    Owner().SetPositionX(0);
    Tile::Initialize(gameplayController);
    PlayState("Normal");
}

void FollowStart::TriggerEnter(BaseBall& ball) {
    Tile::TriggerEnter(ball);
    PlayState("Loop");
}

void FollowStart::TriggerExit(BaseBall& ball) {
    Tile::TriggerExit(ball);
    PlayState("End");
}

// Both arguments are ignored: wherever the ball is, the slide counts as Perfect.
void FollowStart::SliderRange(float, bool) {
    Grade(true);
    TrggerPerfectOrGreat(TileTriggerParticalType::Follow, true);
    themeController->SetQuadType(QuadType::Perfect);
}

void FollowStart::ResetElement() {
    Tile::ResetElement();
    PlayState("Normal");
}

void FollowStart::OnRevive() {
    Tile::OnRevive();
    PlayState("Normal");
}

}  // namespace game::gameplay
