/*
 * Ties a delay slider and two switches to the stored settings. The Show methods bring the controls
 * in line with a value without raising their events, and the handlers call them and then store the
 * value. Awake uses the Show methods alone, so loading writes nothing back. The delay is kept in
 * Preferences, sound and vibration in the setting model.
 */
#include "game/ui/panel/settings_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/host/haptics.h"
#include "engine/host/preferences.h"
#include "engine/render/texture.h"
#include "game/core/game.h"
#include "game/model/models.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(SettingsManager);

constexpr float MILLISECONDS_PER_SECOND = 1000;

void SettingsManager::Describe(Fields& fields) {
    fields("_musicDelaySlider", _musicDelaySlider);
    fields("_delayValueText", _delayValueText);
    fields("_calibrationBtn", _calibrationBtn);
    fields("_soundToggle", _soundToggle);
    fields("_vibrationToggle", _vibrationToggle);
    fields("_soundIcon", _soundIcon);
    fields("_vibrationIcon", _vibrationIcon);
    fields("_soundOnSprite", _soundOnSprite);
    fields("_soundOffSprite", _soundOffSprite);
    fields("_vibrationOnSprite", _vibrationOnSprite);
    fields("_vibrationOffSprite", _vibrationOffSprite);
}

void SettingsManager::Awake() {
    const model::SettingModel& settings = Game::GetModels().GetSettingModel();
    // A stored 0.05 becomes 50 on the slider and "50.0 ms" on the label.
    ShowDelay(Preferences::GetFloat(MUSIC_DELAY_KEY) * MILLISECONDS_PER_SECOND);
    ShowSound(settings.IsMasterOn());
    ShowVibration(settings.IsVibrateOn());

    _musicDelaySlider->onValueChanged.Add(this, &SettingsManager::OnMusicDelayChanged);
    _soundToggle->onValueChanged.Add(this, &SettingsManager::OnSoundChanged);
    _vibrationToggle->onValueChanged.Add(this, &SettingsManager::OnVibrationChanged);
    _calibrationBtn->onClick.Add(this, [] { Log::Info("calibration was asked for"); });
}

void SettingsManager::ResetSettingsToDefault() {
    // Goes through the handlers because the Show methods alone would not store the defaults.
    OnMusicDelayChanged(0);
    OnSoundChanged(true);
    OnVibrationChanged(true);
}

void SettingsManager::ApplySoundSettings(bool isOn) {
    // Set on the listener, so it mutes the game's sound as a whole, not a single source.
    AudioListener::SetVolume(isOn ? 1 : 0);
}

void SettingsManager::ApplyVibrationSettings(bool isOn) {
    // Switching off needs no call here; the lasting choice is stored by OnVibrationChanged.
    if (isOn) Haptics::Vibrate();
}

void SettingsManager::ShowDelay(float milliseconds) {
    // OnMusicDelayChanged calls this method, so a setter that notifies would lead back into the
    // handler and store the value a second time.
    _musicDelaySlider->SetValueWithoutNotify(milliseconds);
    _delayValueText->SetText(FormatText("{0:F1} ms", milliseconds));
}

void SettingsManager::ShowSound(bool isOn) {
    _soundToggle->SetIsOnWithoutNotify(isOn);
    _soundIcon->SetSprite(isOn ? _soundOnSprite : _soundOffSprite);
    // Showing also applies: this is how Awake carries the stored switch over to the volume.
    ApplySoundSettings(isOn);
}

void SettingsManager::ShowVibration(bool isOn) {
    _vibrationToggle->SetIsOnWithoutNotify(isOn);
    _vibrationIcon->SetSprite(isOn ? _vibrationOnSprite : _vibrationOffSprite);
    ApplyVibrationSettings(isOn);
}

void SettingsManager::OnMusicDelayChanged(float milliseconds) {
    ShowDelay(milliseconds);
    // The slider's 120 is stored as 0.12, under the key that the calibration panel reads as well.
    Preferences::SetFloat(MUSIC_DELAY_KEY, milliseconds / MILLISECONDS_PER_SECOND);
    Preferences::Save();
}

void SettingsManager::OnSoundChanged(bool isOn) {
    ShowSound(isOn);
    // ShowSound changes the panel and the volume only, so the model has to be told separately.
    Game::GetModels().GetSettingModel().SetMasterOn(isOn);
}

void SettingsManager::OnVibrationChanged(bool isOn) {
    ShowVibration(isOn);
    Game::GetModels().GetSettingModel().SetVibrationOn(isOn);
}

}  // namespace game::ui
