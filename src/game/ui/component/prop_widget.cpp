/*
 * Shows the count of one prop and keeps it in step with PropModel while enabled. A change to that
 * prop makes it read the whole count again instead of adding the difference. With updates turned
 * off, the text changes only through SetAmount and PlayAmount, apart from the refresh on enabling.
 */
#include "game/ui/component/prop_widget.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/model/prop_model.h"
#include "zelkan/util/parse.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(PropWidget);

void PropWidget::Describe(Fields& fields) {
    fields("_propType", _propType);
    fields("_icon", _icon);
    fields("_text", _text);
    fields("_button", _button);
    fields("_updateEnabled", _updateEnabled);
}

void PropWidget::OnEnable() {
    // Changes made while the widget was disabled were not heard, so it must catch up here.
    Refresh();
    _button->onClick.Add(this, &PropWidget::OnButtonClick);
    Game::GetModels().GetPropModel().OnPropChanged.Add(this, &PropWidget::OnPropChanged);
}

void PropWidget::OnDisable() {
    // A count still running would go on writing to the text.
    KillTweens(this);
    _button->onClick.Remove(this, &PropWidget::OnButtonClick);
    Game::GetModels().GetPropModel().OnPropChanged.Remove(this, &PropWidget::OnPropChanged);
}

void PropWidget::SetUpdateEnabled(bool enabled) {
    _updateEnabled = enabled;
    if (enabled) Refresh();
}

void PropWidget::SetAmount(int amount) {
    _text->SetText(std::to_string(amount));
}

void PropWidget::PlayAmount(int amount, float duration) {
    // Starts from the number on screen, so a call in mid-count carries on from there: 120 shown
    // and 150 asked for counts from 120 to 150. Text that is not a number shows the target at
    // once.
    const int shown = zelkan::util::TryParseNumber<int>(_text->GetText()).value_or(amount);
    KillTweens(this);
    SetAmount(shown);
    TweenValue(this, shown, amount, duration, [this](int value) { SetAmount(value); });
}

void PropWidget::OnPropChanged(data::PropType propType, int) {
    if (propType == _propType && _updateEnabled) Refresh();
}

void PropWidget::Refresh() {
    SetAmount(Game::GetModels().GetPropModel().GetPropCount(_propType));
}

}  // namespace game::ui
