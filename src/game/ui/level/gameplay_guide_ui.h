#pragma once

#include "engine/ui/text.h"
#include "game/ui/component/click_point_ui.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The tutorial's reminder to keep holding. It shows when the player lets go, and a press takes it away.
class GameplayGuideUI : public GameUIBase {
public:
    engine::Event<> OnResume;  ///< Cleared by a close.

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override {}
    void OnCloseExtended() override { OnResume.Clear(); }
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnButtonResume();

    engine::Ref<ClickPointUI> _resumeButton;
    engine::Ref<engine::Text> _guideTitleText, _guideDescText;
};

}  // namespace game::ui
