/*
 * Grades the ball's pass over a hold point and swaps the model for a light effect. TriggerEnter
 * derives the grade from the ball's x and uses it for grade, quad and effect alike; ResetElement
 * brings collider and model back.
 */
#include "game/gameplay/elements/hold_point_item.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(HoldPointItem);

void HoldLightEffect::Describe(Fields& fields) {
    fields("goEffectG", goEffectG);
    fields("goEffectP", goEffectP);
}

void HoldPointItem::Describe(Fields& fields) {
    BaseElement::Describe(fields);
    fields("goModel", goModel);
    fields("holdLightEffects", holdLightEffects);
}

void HoldPointItem::TriggerEnter(BaseBall& ball) {
    // Switched off first, so that the same pass is not graded twice.
    collider->SetEnabled(false);
    const bool isPerfect = IsWithinPerfectRange(ball.Owner().Position().x);
    Grade(isPerfect);
    themeController->SetQuadType(isPerfect ? QuadType::Perfect : QuadType::Normal);

    // Each theme index needs an entry: with 3 entries, theme 3 makes at() throw.
    const HoldLightEffect& lights = holdLightEffects.at(_gameplayController->Theme());
    (isPerfect ? lights.goEffectP : lights.goEffectG)->Play();
    goModel->SetActive(false);
}

void HoldPointItem::ResetElement() {
    collider->SetEnabled(true);
    goModel->SetActive(true);
}

}  // namespace game::gameplay
