/*
 * Shows an on/off state through icons and a knob whose anchors sit at x 0 for off and 1 for on.
 * Init and Switch share SetState and differ in whether the knob jumps or slides.
 */
#include "game/ui/setting/switch_group.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(SwitchGroup);

void SwitchGroup::Describe(Fields& fields) {
    fields("_iconOn", _iconOn);
    fields("_iconOff", _iconOff);
    fields("_toggleCheck", _toggleCheck);
    fields("_textName", _textName);
    fields("_toggle", _toggle);
    fields("_buttonSwitch", _buttonSwitch);
}

void SwitchGroup::Init(bool isOn) {
    SetState(isOn);
    const float x = isOn ? 1 : 0;
    _toggle->SetAnchors({x, 0}, {x, 1});
}

void SwitchGroup::Switch(bool isOn) {
    SetState(isOn);
    const float x = isOn ? 1 : 0;
    TweenAnchorMin(*_toggle, {x, 0}, ANIMATION_DURATION).SetTarget(this);
    TweenAnchorMax(*_toggle, {x, 1}, ANIMATION_DURATION).SetTarget(this);
}

void SwitchGroup::SetState(bool isOn) {
    // Ends a slide still under way, found by the target set in Switch; otherwise it would go on
    // moving the knob against the new state.
    KillTweens(this);
    _isOn = isOn;
    _iconOn->SetActive(isOn);
    _toggleCheck->SetActive(isOn);
    _iconOff->SetActive(!isOn);
}

}  // namespace game::ui
