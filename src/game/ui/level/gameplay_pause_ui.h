#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The pause screen. It reports the player's choice and closes, which clears both events.
class GameplayPauseUI : public GameUIBase {
public:
    engine::Event<> OnResume;
    engine::Event<> OnQuit;

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override {}
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnButtonResume();
    void OnButtonQuit();

    engine::Ref<engine::Button> _resumeButton, _quitButon;
    engine::Ref<engine::Text> _pauseText, _resumeText;
};

}  // namespace game::ui
