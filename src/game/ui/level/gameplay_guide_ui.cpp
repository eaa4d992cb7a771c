/*
 * Shows the tutorial text and waits for a press, which tells the listeners to resume and closes
 * the screen.
 */
#include "game/ui/level/gameplay_guide_ui.h"

#include "engine/core/fields.h"
#include "game/generated/i18n_script.h"
#include "game/ui/localized.h"

namespace game::ui {

REGISTER_COMPONENT(GameplayGuideUI);

void GameplayGuideUI::Describe(engine::Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_resumeButton", _resumeButton);
    fields("_guideTitleText", _guideTitleText);
    fields("_guideDescText", _guideDescText);
}

void GameplayGuideUI::OnLocalize(bool) {
    _guideTitleText->SetText("Tutorial");
    _guideDescText->SetText(Localized(I18NScript::tutorial_txt));
}

void GameplayGuideUI::OnAddListener() {
    // Bound to the press and not to the release, so the player can resume with the finger still
    // down.
    _resumeButton->OnClickDown.Add(this, &GameplayGuideUI::OnButtonResume);
}

void GameplayGuideUI::OnRemoveListener() {
    _resumeButton->OnClickDown.RemoveAll(this);
}

void GameplayGuideUI::OnButtonResume() {
    // Comes before the close, which would leave nobody to tell.
    OnResume();
    Close();
}

}  // namespace game::ui
