/*
 * Declares a page that keeps no setting of its own: the switches show the state, and the handlers
 * pass changes on to the model.
 */
#pragma once

#include "game/ui/game_ui_base.h"
#include "game/ui/setting/switch_group.h"

namespace game::ui {

/// The settings page of the home screen.
class SettingContent : public GameUIBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    // Nothing to undo here, since opening only sets the switches and listeners have their own
    // hook.
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnAudioSwitch();
    void OnVibrationSwitch();

    engine::Ref<engine::Text> _textMusicAdjust, _textVersion, _textPrivacy, _textTerms;
    engine::Ref<engine::Button> _buttonMusicAdjust, _buttonPrivacy, _buttonTerms;
    engine::Ref<SwitchGroup> _audioSwitch, _vibrationSwitch;
};

}  // namespace game::ui
