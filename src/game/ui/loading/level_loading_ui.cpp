/*
 * Shows a cover during loading and passes clicks on its two buttons to whoever subscribed to its
 * events. Opening makes the canvas group opaque, and closing fades it to 0 before reporting that
 * it is done. Both work on the same alpha, so each first kills the tweens that the other may have
 * left. OnOpenExtended does not touch the labels and buttons, so the caller sets the ones it
 * needs.
 */
#include "game/ui/loading/level_loading_ui.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/generated/i18n_script.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(LevelLoadingUI);

void LevelLoadingUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_canvasGroup", _canvasGroup);
    fields("_closeDuration", _closeDuration);
    fields("_buttonRetry", _buttonRetry);
    fields("_buttonCancel", _buttonCancel);
    fields("_labelLoading", _labelLoading);
    fields("_labelError", _labelError);
    fields("_textError", _textError);
    fields("_textLoading", _textLoading);
    fields("_textButtonRetry", _textButtonRetry);
    fields("_textButtonCancel", _textButtonCancel);
    fields("_textTutorialTitle", _textTutorialTitle);
    fields("_textTutorialDescription", _textTutorialDescription);
}

LevelLoadingUI& LevelLoadingUI::Open(std::string bgSpritePath) {
    return Game::GetUIManager().Open<LevelLoadingUI>({std::move(bgSpritePath)});
}

void LevelLoadingUI::SetButtonRetryVisible(bool visible) {
    // Switches the whole object, so the button disappears instead of merely ignoring clicks.
    _buttonRetry->Owner().SetActive(visible);
}

void LevelLoadingUI::SetButtonCancelVisible(bool visible) {
    _buttonCancel->Owner().SetActive(visible);
}

void LevelLoadingUI::SetLabelLoadingVisible(bool visible) {
    _labelLoading->SetActive(visible);
}

void LevelLoadingUI::SetLabelErrorVisible(bool visible) {
    _labelError->SetActive(visible);
}

void LevelLoadingUI::OnOpenExtended() {
    // A fade still running from a close would go on pulling the alpha down after the reset, so it
    // has to go first. The reset itself is needed because a finished close leaves the alpha at 0.
    KillTweens(_canvasGroup);
    _canvasGroup->SetAlpha(1);
}

void LevelLoadingUI::OnLocalize(bool) {
    _textButtonRetry->SetText(Localized(I18NScript::menu_button_retry));
    _textButtonCancel->SetText(Localized(I18NScript::menu_button_back));
    _textError->SetText(Localized(I18NScript::toast_download_failed));
    _textLoading->SetText(Localized(I18NScript::menu_loading));
    _textTutorialTitle->SetText(Localized(I18NScript::tutorial_how_to_play));
    _textTutorialDescription->SetText(Localized(I18NScript::tutorial_txt_2));
}

void LevelLoadingUI::OnAddListener() {
    _buttonRetry->onClick.Add(this, &LevelLoadingUI::OnButtonRetry);
    _buttonCancel->onClick.Add(this, &LevelLoadingUI::OnButtonCancel);
}

void LevelLoadingUI::OnRemoveListener() {
    // Undoes the pairs added above one by one, so a new handler there needs its own line here.
    // Subscribers to onButtonRetry and onButtonCancel are not touched.
    _buttonRetry->onClick.Remove(this, &LevelLoadingUI::OnButtonRetry);
    _buttonCancel->onClick.Remove(this, &LevelLoadingUI::OnButtonCancel);
}

void LevelLoadingUI::OnCloseAnimation(Action<> done) {
    KillTweens(_canvasGroup);
    // `done` travels with the tween and is not called here, so what waits for it goes ahead when
    // the fade has ended, not when it starts.
    TweenAlpha(*_canvasGroup, 0, _closeDuration).OnComplete(std::move(done));
}

}  // namespace game::ui
