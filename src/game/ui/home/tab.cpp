/*
 * Turns a button click into an event that carries the tab itself, so one handler can serve several
 * tabs and ask the sender for its index.
 */
#include "game/ui/home/tab.h"

#include "engine/core/fields.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(Tab);

void Tab::Describe(Fields& fields) {
    fields("_checkOns", _checkOns);
    fields("_button", _button);
}

void Tab::Awake() {
    _button->onClick.Add(this, [this] { onClick(*this); });
}

void Tab::Init(int index, bool isOn) {
    _index = index;
    SetIsOn(isOn);
}

void Tab::SetIsOn(bool isOn) {
    _isOn = isOn;
    for (const Ref<Component>& check : _checkOns) check->SetEnabled(isOn);
}

}  // namespace game::ui
