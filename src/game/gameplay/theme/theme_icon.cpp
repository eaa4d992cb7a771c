/*
 * Drives a marker that fires once: it plays a hit effect and a start animation, and can later be
 * put into its loop state. Init stores the controller that the effect goes through, so it must
 * precede Trigger, and it also makes the marker ready to fire again.
 */
#include "game/gameplay/theme/theme_icon.h"

#include "engine/animation/animator.h"
#include "engine/core/fields.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_change_material.h"
#include "game/gameplay/theme/theme_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(ThemeIcon);

void ThemeIcon::Describe(Fields& fields) {
    fields("aniStateName", aniStateName);
    fields("aniStateLoop", aniStateLoop);
}

void ThemeIcon::Init(GameplayController& gameplayController, float yOffset) {
    _gameplayController = gameplayController;
    // The offset adds to the present height, so a base height must be set before Init, and a
    // second Init would lift the marker again.
    Owner().SetLocalPositionY(Owner().LocalPosition().y + yOffset);
    isTrigger = false;
}

void ThemeIcon::Trigger() {
    // The exchange sets the flag and returns its old value, so repeated calls stop here.
    if (std::exchange(isTrigger, true)) return;
    TrggerPerfectOrGreat(TileTriggerParticalType::ThemeIcon, true);
    Play(aniStateName);
}

void ThemeIcon::ChangeToFinish() {
    if (isTrigger) Play(aniStateLoop);
}

void ThemeIcon::ChangeMaterial(int index) {
    if (auto* switcher = Owner().GetComponent<ThemeChangeMaterial>()) switcher->ChangeMaterial(index, false);
}

void ThemeIcon::TrggerPerfectOrGreat(TileTriggerParticalType effectType, bool isPerfect) {
    // Without an "EffectPoint" child there is no place for the effect, and none shows.
    _gameplayController->GetThemeController().GetEffectPlay(effectType, Owner().Find("EffectPoint"),
                                                            isPerfect);
}

void ThemeIcon::Play(std::string_view state) {
    if (auto* animator = Owner().GetComponent<Animator>()) animator->Play(state);
}

}  // namespace game::gameplay
