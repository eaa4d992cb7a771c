/*
 * Shrinks the object while it is pressed, restores it on release, and gives a haptic tick on
 * click. Presses and releases share ScaleTo, which ends the running tween before starting its own,
 * so two never pull at the scale.
 */
#include "game/ui/component/button_animation.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "game/core/vibration_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(ButtonAnimation);

constexpr float PRESSED_SCALE = 0.95f;

void ButtonAnimation::Describe(Fields& fields) {
    fields("_playAnimation", _playAnimation);
}

// An object disabled in mid-press would otherwise come back still shrunk.
void ButtonAnimation::OnEnable() {
    KillTweens(&Owner());
    Owner().SetLocalScale(1);
}

void ButtonAnimation::OnDestroy() {
    KillTweens(&Owner());
}

void ButtonAnimation::OnPointerDown(const PointerEventData&) {
    ScaleTo(PRESSED_SCALE);
}

void ButtonAnimation::OnPointerUp(const PointerEventData&) {
    ScaleTo(1);
}

void ButtonAnimation::OnPointerClick(const PointerEventData&) {
    VibrationManager::Instance().Selection();
}

void ButtonAnimation::ScaleTo(float scale) {
    // Turns off only the scaling; the haptic tick does not depend on it.
    if (!_playAnimation) return;
    KillTweens(&Owner());
    TweenScale(Owner(), {scale, scale, 1}, DURATION);
}

}  // namespace game::ui
