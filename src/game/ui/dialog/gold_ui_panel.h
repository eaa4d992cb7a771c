#pragma once

#include "engine/ui/button.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// A bare panel with a close button. It has no row in the screen table, so `Open` raises until it gets one.
class Gold_UIPanel : public GameUIBase {
public:
    /// The panel that was initialised last; null when there is none.
    static Gold_UIPanel* ins();
    static Gold_UIPanel& Open();

    void OnClickClose() { Close(); }

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override {}
    void OnCloseExtended() override {}
    void OnLocalize(bool) override {}
    void OnAddListener() override;
    void OnRemoveListener() override;

    engine::Ref<engine::Button> _closeButton;  ///< May be left out.
};

}  // namespace game::ui
