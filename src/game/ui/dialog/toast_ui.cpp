/*
 * Shows one short message at a time. Show builds the Params and gives them to the toast that the
 * UI manager finds, or opens one that reads them in OnOpenExtended; both ways end in Display.
 * Display restarts the tweens and the timer, and Update closes the toast when the timer runs out.
 */
#include "game/ui/dialog/toast_ui.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game.h"
#include "game/generated/i18n_script.h"
#include "game/localization/localization_manager.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(ToastUI);

void ToastUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_content", _content);
    fields("_canvasGroup", _canvasGroup);
    fields("_text", _text);
    fields("_defaultPosY", _defaultPosY);
    fields("_moveOffsetY", _moveOffsetY);
    fields("_displayTime", _displayTime);
    fields("_fadeDuration", _fadeDuration);
}

void ToastUI::Show(std::string_view key, std::optional<Vec3> position) {
    Show(key, {}, position);
}

void ToastUI::Show(std::string_view key, std::vector<FormatArg> args, std::optional<Vec3> position) {
    Params message{std::string(key), std::move(args), position};
    if (ToastUI* toast = Game::GetUIManager().Find<ToastUI>()) {
        toast->Display(message);
    } else {
        Game::GetUIManager().Open<ToastUI>(std::move(message));
    }
}

void ToastUI::AdFailedToLoad() {
    Show(I18NScript::toast_ad_failed);
}

void ToastUI::Display(const Params& message) {
    GameObject& content = _content->Owner();
    // Only the height of the position is used; x stays at 0.
    const float y =
        message.position ? content.Parent()->InverseTransformPoint(*message.position).y : _defaultPosY;
    // The old rise must stop before the new position is set, or it would move the content away
    // again.
    KillTweens(_content);
    content.SetLocalPosition({0, y, 0});

    _text->SetText(Game::GetLocalizationManager().GetStringFormatList(message.key, message.args));
    // The text is laid out before the group around it, so that the group can follow the new text
    // size at once.
    LayoutRebuilder::ForceRebuildLayoutImmediate(_text->GetRectTransform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(_canvasGroup->GetRectTransform());

    _timerToClose = 0;
    _canvasGroup->SetAlpha(0);
    // With a display time of 2 and a fade of 0.3, it fades in from 0 to 0.3 and out from 1.7 to 2,
    // rising all the while. The display time must be at least twice the fade, or the fades
    // overlap.
    Sequence::Create(_content)
        .Insert(0, TweenAlpha(*_canvasGroup, 1, _fadeDuration))
        .Insert(_displayTime - _fadeDuration, TweenAlpha(*_canvasGroup, 0, _fadeDuration))
        .Insert(0, TweenLocalMoveY(content, y + _moveOffsetY, _displayTime));
}

void ToastUI::Update() {
    if (State() != zelkan::ui::UIState::Opened) return;
    _timerToClose += Time::DeltaTime();
    if (_timerToClose > _displayTime) Close();
}

}  // namespace game::ui
