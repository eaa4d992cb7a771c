/*
 * Offers a choice between going on and quitting, and passes it to whoever opened the screen. The
 * screen pauses and resumes nothing itself: each button fires its event and then closes, in that
 * order, since closing drops the listeners.
 */
#include "game/ui/level/gameplay_pause_ui.h"

#include "engine/core/fields.h"
#include "game/generated/i18n_script.h"
#include "game/ui/localized.h"

namespace game::ui {

REGISTER_COMPONENT(GameplayPauseUI);

void GameplayPauseUI::Describe(engine::Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_resumeButton", _resumeButton);
    fields("_quitButon", _quitButon);
    fields("_pauseText", _pauseText);
    fields("_resumeText", _resumeText);
}

void GameplayPauseUI::OnCloseExtended() {
    // The opener adds its listeners at each opening, so any left here would pile up on a screen
    // that is used again.
    OnResume.Clear();
    OnQuit.Clear();
}

void GameplayPauseUI::OnLocalize(bool) {
    _pauseText->SetText("Pause");
    _resumeText->SetText(Localized(I18NScript::menu_button_continue));
}

void GameplayPauseUI::OnAddListener() {
    _resumeButton->onClick.Add(this, &GameplayPauseUI::OnButtonResume);
    _quitButon->onClick.Add(this, &GameplayPauseUI::OnButtonQuit);
}

void GameplayPauseUI::OnRemoveListener() {
    _resumeButton->onClick.RemoveAll(this);
    _quitButon->onClick.RemoveAll(this);
}

void GameplayPauseUI::OnButtonResume() {
    OnResume();
    Close();
}

void GameplayPauseUI::OnButtonQuit() {
    OnQuit();
    Close();
}

}  // namespace game::ui
