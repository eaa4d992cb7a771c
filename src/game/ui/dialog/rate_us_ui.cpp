/*
 * Lets the player light stars and submit them. A tap on a star stores the count that OnButtonRate
 * later compares with the threshold; a lower count just closes the dialog, with nothing recorded.
 */
#include "game/ui/dialog/rate_us_ui.h"

#include "game/core/app_review.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(RateUsUI);

namespace {

constexpr int LOWEST_GOOD_RATING = 4;

}  // namespace

void RateUsUI::Describe(Fields& fields) {
    DialogAnimUIAbstract::Describe(fields);
    fields("_descText", _descText);
    fields("_titleText", _titleText);
    fields("_sumbitText", _sumbitText);
    fields("_starButtons", _starButtons);
    fields("_starLights", _starLights);
    fields("_sumbitButton", _sumbitButton);
    fields("_closeButton", _closeButton);
}

void RateUsUI::OnOpenExtended() {
    // The count is taken from the lights themselves, so it agrees with what is shown before any
    // tap. With three lights on, an immediate submit counts as 3.
    const auto isLit = [](const Ref<GameObject>& light) { return light->IsActiveSelf(); };
    _starCount = static_cast<int>(std::ranges::count_if(_starLights, isLit));
}

void RateUsUI::OnLocalize(bool) {
    _titleText->SetText(Localized(I18NScript::menu_rateus_title));
    _descText->SetText(Localized(I18NScript::menu_rateus_description));
    _sumbitText->SetText(Localized(I18NScript::menu_button_rateus));
}

void RateUsUI::OnAddListener() {
    for (int i = 0; i < std::ssize(_starButtons); ++i)
        _starButtons[i]->onClick.Add(this, [this, i] { OnButtonStar(i); });
    _sumbitButton->onClick.Add(this, &RateUsUI::OnButtonRate);
    _closeButton->onClick.Add(this, &RateUsUI::Close);
}

void RateUsUI::OnRemoveListener() {
    // The star listeners are lambdas, which cannot be named again for Remove, so the whole list is
    // cleared. Listeners added to these buttons from elsewhere would go too.
    for (const Ref<Button>& star : _starButtons) star->onClick.Clear();
    _sumbitButton->onClick.Remove(this, &RateUsUI::OnButtonRate);
    _closeButton->onClick.Remove(this, &RateUsUI::Close);
}

void RateUsUI::OnButtonStar(int index) {
    // Index 2 lights stars 0 to 2, turns the rest off, and gives a count of 3.
    for (int i = 0; i < std::ssize(_starLights); ++i) _starLights[i]->SetActive(i <= index);
    _starCount = index + 1;
}

void RateUsUI::OnButtonRate() {
    if (_starCount >= LOWEST_GOOD_RATING) {
        Game::GetModels().GetPlayerModel().MarkRated();
        AppReview::Instance().RequestReview();
    }
    Close();
}

}  // namespace game::ui
