#pragma once

#include <memory>
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/ui/panel/rhythm_calibration.h"

namespace game::ui {

/// A stand-alone panel with a delay slider and switches for sound and vibration.
class SettingsManager : public engine::Component {
public:
    /// Stored in seconds, as the calibration panel does; the slider and its label count milliseconds.
    static constexpr std::string_view MUSIC_DELAY_KEY = RhythmCalibration::MUSIC_DELAY_KEY;

    /// No delay, with sound and vibration on.
    void ResetSettingsToDefault();

    void ApplySoundSettings(bool isOn);
    /// Vibrates once when it is on.
    void ApplyVibrationSettings(bool isOn);
    void ApplyMusicDelaySettings(float /*delay*/) {}

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    void ShowDelay(float milliseconds);
    void ShowSound(bool isOn);
    void ShowVibration(bool isOn);
    void OnMusicDelayChanged(float milliseconds);
    void OnSoundChanged(bool isOn);
    void OnVibrationChanged(bool isOn);

    engine::Ref<engine::Slider> _musicDelaySlider;
    engine::Ref<engine::Text> _delayValueText;
    engine::Ref<engine::Button> _calibrationBtn;
    engine::Ref<engine::Toggle> _soundToggle, _vibrationToggle;
    engine::Ref<engine::Image> _soundIcon, _vibrationIcon;
    std::shared_ptr<engine::Texture> _soundOnSprite, _soundOffSprite;
    std::shared_ptr<engine::Texture> _vibrationOnSprite, _vibrationOffSprite;
};

}  // namespace game::ui
