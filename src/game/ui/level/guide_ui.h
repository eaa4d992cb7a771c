#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The how-to-play panel, which lies over the tutorial level until it is dismissed.
class GuideUI : public GameUIBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override {}
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    engine::Ref<engine::Text> _titleText, _descText, _closeButtonText;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace game::ui
