#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/dialog_anim_ui_abstract.h"

namespace game::ui {

/// Asks for a rating, and passes a good one on to the store's review. The stars stay lit between opens.
class RateUsUI : public DialogAnimUIAbstract {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnButtonStar(int index);
    void OnButtonRate();

    engine::Ref<engine::Text> _descText, _titleText, _sumbitText;
    std::vector<engine::Ref<engine::Button>> _starButtons;
    std::vector<engine::Ref<engine::GameObject>> _starLights;  ///< In the order of the buttons.
    engine::Ref<engine::Button> _sumbitButton, _closeButton;

    int _starCount = 0;
};

}  // namespace game::ui
