/*
 * Connects the settings page to the setting model, the web pages and the delay screen. Opening
 * copies the stored sound and vibration states into the two switches. A tap then goes the other
 * way: the handler flips the switch and writes its new state to the model. The switches do not
 * change themselves on a tap, so without these handlers they would stay as they are.
 */
#include "game/ui/setting/setting_content.h"

#include "engine/core/fields.h"
#include "engine/host/application.h"
#include "game/core/web_page.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(SettingContent);

void SettingContent::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_textMusicAdjust", _textMusicAdjust);
    fields("_textVersion", _textVersion);
    fields("_textPrivacy", _textPrivacy);
    fields("_textTerms", _textTerms);
    fields("_buttonMusicAdjust", _buttonMusicAdjust);
    fields("_buttonPrivacy", _buttonPrivacy);
    fields("_buttonTerms", _buttonTerms);
    fields("_audioSwitch", _audioSwitch);
    fields("_vibrationSwitch", _vibrationSwitch);
}

void SettingContent::OnOpenExtended() {
    const model::SettingModel& settings = Game::GetModels().GetSettingModel();
    // Init places the knob without a slide, so the page does not open with its switches moving.
    _audioSwitch->Init(settings.IsMasterOn());
    _vibrationSwitch->Init(settings.IsVibrateOn());
}

void SettingContent::OnLocalize(bool) {
    // The version is passed as an argument to the localised text, so each language can place it
    // where it fits.
    _textVersion->SetText(Localized(I18NScript::menu_setting_version, Application::Version()));
    _textPrivacy->SetText(Localized(I18NScript::menu_setting_privacy));
    _textTerms->SetText(Localized(I18NScript::menu_setting_terms));
    _audioSwitch->OnLocalize(Localized(I18NScript::menu_setting_sfx_volume));
    _vibrationSwitch->OnLocalize(Localized(I18NScript::menu_setting_vibrate));
    _textMusicAdjust->SetText(Localized(I18NScript::menu_setting_adjust));
}

void SettingContent::OnAddListener() {
    _audioSwitch->ButtonSwitch().onClick.Add(this, &SettingContent::OnAudioSwitch);
    _vibrationSwitch->ButtonSwitch().onClick.Add(this, &SettingContent::OnVibrationSwitch);
    // The lambda captures nothing, but is registered under this so that RemoveAll(this) finds it
    // again.
    _buttonMusicAdjust->onClick.Add(this, [] { Game::GetUIManager().Open<MusicAdjustUI>(); });
    _buttonPrivacy->onClick.Add(this, OpenPrivacyPage);
    _buttonTerms->onClick.Add(this, OpenTermsPage);
}

// Has to cover each button that OnAddListener touches; a handler left behind would run twice per
// tap after the next add, and a switch flipped twice ends where it began.
void SettingContent::OnRemoveListener() {
    _audioSwitch->ButtonSwitch().onClick.RemoveAll(this);
    _vibrationSwitch->ButtonSwitch().onClick.RemoveAll(this);
    _buttonMusicAdjust->onClick.RemoveAll(this);
    _buttonPrivacy->onClick.RemoveAll(this);
    _buttonTerms->onClick.RemoveAll(this);
}

void SettingContent::OnAudioSwitch() {
    _audioSwitch->Switch(!_audioSwitch->IsOn());
    // Read after Switch, so the model gets the new state and not the one before the tap.
    Game::GetModels().GetSettingModel().SetMasterOn(_audioSwitch->IsOn());
}

void SettingContent::OnVibrationSwitch() {
    _vibrationSwitch->Switch(!_vibrationSwitch->IsOn());
    Game::GetModels().GetSettingModel().SetVibrationOn(_vibrationSwitch->IsOn());
}

}  // namespace game::ui
