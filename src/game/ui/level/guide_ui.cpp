/*
 * Puts localized text on a help panel and closes it when its one button is clicked, with no state
 * beyond the references it is given.
 */
#include "game/ui/level/guide_ui.h"

#include "engine/core/fields.h"
#include "game/generated/i18n_script.h"
#include "game/ui/localized.h"

namespace game::ui {

REGISTER_COMPONENT(GuideUI);

void GuideUI::Describe(engine::Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_titleText", _titleText);
    fields("_descText", _descText);
    fields("_closeButtonText", _closeButtonText);
    fields("_closeButton", _closeButton);
}

void GuideUI::OnLocalize(bool) {
    _titleText->SetText(Localized(I18NScript::tutorial_how_to_play));
    _descText->SetText(Localized(I18NScript::tutorial_txt_2));
    _closeButtonText->SetText(Localized(I18NScript::toast_button_download_failed));
}

void GuideUI::OnAddListener() {
    _closeButton->onClick.Add(this, &GuideUI::Close);
}

void GuideUI::OnRemoveListener() {
    // Removes by owner rather than by method, so a further handler added above for this panel
    // would go too.
    _closeButton->onClick.RemoveAll(this);
}

}  // namespace game::ui
