#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// Covers the screen while a level loads, and fades away. Whoever loads decides which labels and buttons
/// show.
class LevelLoadingUI : public GameUIBase {
public:
    struct Params {
        std::string bgSpritePath;  ///< Not used: every level loads behind the same picture.
    };

    engine::Event<> onButtonCancel;
    engine::Event<> onButtonRetry;

    static LevelLoadingUI& Open(std::string bgSpritePath);

    void SetButtonRetryVisible(bool visible);
    void SetButtonCancelVisible(bool visible);
    void SetLabelLoadingVisible(bool visible);
    void SetLabelErrorVisible(bool visible);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnCloseAnimation(engine::Action<> done) override;

    void OnButtonCancel() { onButtonCancel(); }
    void OnButtonRetry() { onButtonRetry(); }

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _closeDuration = 0;
    engine::Ref<engine::Button> _buttonRetry, _buttonCancel;
    engine::Ref<engine::GameObject> _labelLoading, _labelError;
    engine::Ref<engine::Text> _textError, _textLoading, _textButtonRetry, _textButtonCancel;
    engine::Ref<engine::Text> _textTutorialTitle, _textTutorialDescription;
};

}  // namespace game::ui
