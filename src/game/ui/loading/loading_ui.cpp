/*
 * Glides a bar, its pin and a percentage towards a target. Work reports through a bound Progress,
 * whose event calls SetProgress to store the target and pick a speed; Update then moves the shown
 * value a step each frame until the two meet.
 */
#include "game/ui/loading/loading_ui.h"

#include <algorithm>
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(LoadingUI);

void LoadingUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_textLoading", _textLoading);
    fields("_progressImage", _progressImage);
    fields("_progressPin", _progressPin);
    fields("_progressSpeedMin", _progressSpeedMin);
    fields("_progressSpeedMax", _progressSpeedMax);
}

void LoadingUI::OnOpenExtended() {
    _targetProgress = _animatedProgress = 0;
    // Without this, work from an earlier opening could still move the bar.
    UnbindProgress();
    DrawProgress();
}

std::shared_ptr<LoadingUI::Progress> LoadingUI::BindProgress() {
    // Whoever still holds the old Progress can go on setting it, but the bar no longer listens.
    UnbindProgress();
    _progressBinding = std::make_shared<Progress>();
    _progressBinding->onValueChanged.Add(this, &LoadingUI::SetProgress);
    return _progressBinding;
}

void LoadingUI::UnbindProgress() {
    if (_progressBinding) _progressBinding->onValueChanged.Remove(this, &LoadingUI::SetProgress);
    _progressBinding = nullptr;
}

void LoadingUI::SetProgress(float progress) {
    // Only the bar is clamped: after Set(1.2) it heads for 1, while Value() returns 1.2.
    _targetProgress = Clamp01(progress);
    _progressSpeed = Random::Shared().Range(_progressSpeedMin, _progressSpeedMax);
}

bool LoadingUI::IsAnimationDone() const {
    return Approximately(_animatedProgress, _targetProgress);
}

Routine LoadingUI::WaitForAnimationDone() const {
    // The screen may be destroyed while this waits, so the reference is tested each frame before
    // the fields are read.
    const Ref<const LoadingUI> screen = this;
    while (screen && !IsAnimationDone()) co_await NextFrame();
}

void LoadingUI::Update() {
    if (IsAnimationDone()) return;
    const float step = Time::DeltaTime() * _progressSpeed;
    // Clamps the target to one step around the shown value, which works in both directions and
    // cannot overshoot. From 0.2 towards 0.9 with a step of 0.1 it gives 0.3; from 0.85 it gives
    // 0.9 exactly.
    _animatedProgress = std::clamp(_targetProgress, _animatedProgress - step, _animatedProgress + step);
    DrawProgress();
}

void LoadingUI::DrawProgress() {
    const Vec2 pin(_animatedProgress, 0.5f);
    _progressImage->SetFillAmount(_animatedProgress);
    _textLoading->SetText(ToText(_animatedProgress, "P0"));
    _progressPin->SetAnchors(pin, pin);
}

}  // namespace game::ui
