/*
 * Drops one carpet square into place and reacts when the main ball runs over it. Init arms the
 * arrival, which StartAnimator plays or InitGenerate skips. Both pass the call on to the border
 * line if AddBorderScript gave one, and that line reads IsDropOnGround to learn how far to
 * stretch.
 */
#include "game/gameplay/elements/follow_ground.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/follow_border_line.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_change_material.h"
#include "game/gameplay/theme/theme_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(FollowGround);

void FollowGround::Describe(Fields& fields) {
    fields("followColumns", followColumns);
    fields("followSpacing", followSpacing);
}

void FollowGround::Init(GameplayController& gameplayController) {
    _gameplayController = gameplayController;
    isDropOnGround = false;
    ThemeChangeMaterial::FollowThemeChanges(Owner());
    _dropIn.Prepare(Owner(), Owner().LocalScale());
}

void FollowGround::AddBorderScript(FollowBorderLine& line) {
    _followBorderLine = line;
}

void FollowGround::StartAnimator() {
    if (_dropIn.HasStarted()) return;
    // The flag is set from the first step, so the border line can start to stretch while this
    // ground is still falling.
    _dropIn.Start(0, {this, [this] { isDropOnGround = true; }});
    if (_followBorderLine) _followBorderLine->StartAnimator();
}

void FollowGround::InitGenerate() {
    _dropIn.Skip(0);
    // Must come before the line's InitGenerate, which looks for landed grounds right away to place
    // its far end.
    isDropOnGround = true;
    Owner().SetActive(true);
    if (_followBorderLine) _followBorderLine->InitGenerate();
}

void FollowGround::OnTriggerEnter(Collider& other) {
    const Ball* ball = _gameplayController ? _gameplayController->MainBall() : nullptr;
    // Compared by object identity, so other balls set nothing off. Before Init there is no
    // controller, and the touch is ignored.
    if (!ball || &other.Owner() != &ball->Owner()) return;
    if (auto* animator = Owner().GetComponent<Animator>()) animator->Play("Follow_Tile");
    _gameplayController->GetThemeController().GetEffectPlay(TileTriggerParticalType::FollowGround,
                                                            Owner().Find("EffectPoint"), true);
}

}  // namespace game::gameplay
