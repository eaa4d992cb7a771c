#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/text_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// A short message that fades in, rises and goes. There is at most one: a new message takes over the old.
class ToastUI : public GameUIBase {
public:
    struct Params {
        std::string key;
        std::vector<engine::FormatArg> args;
        std::optional<engine::Vec3> position;
    };

    /// Shows the text of a localisation key, at the height of `position` in the world when that is given.
    static void Show(std::string_view key, std::optional<engine::Vec3> position = {});
    static void Show(std::string_view key, std::vector<engine::FormatArg> args,
                     std::optional<engine::Vec3> position = {});
    static void AdFailedToLoad();

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override { Display(GetParam<Params>()); }
    void OnCloseExtended() override {}
    void OnLocalize(bool) override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void Update() override;

    void Display(const Params& message);

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _text;
    float _defaultPosY = 0, _moveOffsetY = 0;
    float _displayTime = 0, _fadeDuration = 0;

    float _timerToClose = 0;
};

}  // namespace game::ui
