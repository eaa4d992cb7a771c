/*
 * Labels a tab, shows whether it is on and reports its presses by index.
 */
#include "game/ui/home/content/tab.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"

namespace game::ui::content {

using namespace engine;

REGISTER_COMPONENT_AS(Tab, "ContentTab");

void Tab::Describe(Fields& fields) {
    fields("_textOn", _textOn);
    fields("_textOff", _textOff);
    fields("_check", _check);
    fields("_button", _button);
}

void Tab::Awake() {
    // The index is read at the press, so Init may come after Awake.
    _button->onClick.Add(this, [this] { onClick(_index); });
}

void Tab::Init(int index, std::string_view text) {
    _index = index;
    _textOn->SetText(text);
    _textOff->SetText(text);
}

bool Tab::IsOn() const {
    return _check->IsActiveSelf();
}

void Tab::SetIsOn(bool isOn) {
    // Raises no onClick, and a press does not come here: the listener decides which tab is on.
    _check->SetActive(isOn);
}

}  // namespace game::ui::content
