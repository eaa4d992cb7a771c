/*
 * Flips a flag on a click while interactable and shows the mark that matches; SetIsOn calls its
 * listeners last, so they find the new state in place, and SetIsOnWithoutNotify skips them.
 */
#include "engine/ui/toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("checkmark", _checkmark);
    fields("offMark", _offMark);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_checkmark) _checkmark->SetActive(on);
    if (_offMark) _offMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
