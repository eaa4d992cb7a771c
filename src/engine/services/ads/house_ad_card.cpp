/*
 * Runs a full-screen ad card from opening to closing. Opening takes a hold, shows a tip and starts
 * the fade. Each update carries the fade on, but only the topmost card runs its countdown and
 * reads taps, from the step after it opened. The optional seconds left stand for the whole state
 * of the reward: while they are set the countdown replaces the continue button, and clearing them
 * goes with the reward event.
 */
#include "engine/services/ads/house_ad_card.h"

#include "engine/core/fields.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/services/ads/house_ad_tip.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(HouseAdCard);

void HouseAdCard::Describe(Fields& fields) {
    fields("tip", _tip);
    fields("creative", _creative);
    fields("closeButton", _closeButton);
    fields("continueButton", _continueButton);
    fields("continueLabel", _continueLabel);
    fields("rewardedText", _rewardedText);
    fields("countdown", _countdown);
    fields("countdownLabel", _countdownLabel);
    fields("countdownFormat", _countdownFormat);
    fields("countdownFill", _countdownFill);
    fields("fading", _fading);
    fields("fadeSeconds", _fadeSeconds);
}

void HouseAdCard::Awake() {
    // The hold is also the mark of an open card, the one thing that `IsOpen` asks about.
    _hold.emplace();
    _openedInStep = Time::StepCount();
    _openedAt = Time::UnscaledNow();
    // An input field below must not go on taking the keyboard.
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    _tip->ShowNext();
    ShowCountdown();
    FadeIn();
}

void HouseAdCard::CountDown(double seconds) {
    _secondsLeft = _rewardSeconds = seconds;
    _continueLabel->SetText(_rewardedText);
    ShowCountdown();
}

void HouseAdCard::Close(bool byUser) {
    if (!IsOpen()) return;
    // Let go of before the event, so a listener that calls `Close` again does nothing, and
    // `TopCard` already passes over this card.
    _hold.reset();
    Destroy(&Owner());
    onClosed(byUser);
}

void HouseAdCard::Update() {
    FadeIn();
    // The press of this step, if there is one, is the one that asked for the ad.
    if (HouseAds::Get().TopCard() != this || Time::StepCount() == _openedInStep) return;
    RunCountdown();
    ReadPointer();
}

void HouseAdCard::OnApplicationFocus(bool hasFocus) {
    // The window will not hear of the release, and the one that stands for it is no tap.
    if (!hasFocus) _pressed = nullptr;
}

void HouseAdCard::FadeIn() {
    const auto age = static_cast<float>(Time::UnscaledNow() - _openedAt);
    // With a fade of 0.5 seconds, an age of 0.2 gives an alpha of 0.4. A fade of 0 gives 1 at
    // once, without a division by zero.
    _fading->SetAlpha(age < _fadeSeconds ? age / _fadeSeconds : 1);
}

void HouseAdCard::RunCountdown() {
    if (!_secondsLeft) return;
    *_secondsLeft -= Time::UnscaledDeltaTime();
    if (*_secondsLeft <= 0) {
        // Cleared before the event, so listeners find that `HasRunToEnd` holds, and later updates
        // return early instead of raising the reward again.
        _secondsLeft.reset();
        onRewardEarned();
    }
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    _countdown->SetActive(!HasRunToEnd());
    _continueButton->SetActive(HasRunToEnd());
    // A card without a countdown and one whose countdown has ended both stop here. Past this line
    // the full length is above zero too, so it can be divided by.
    if (_secondsLeft.value_or(0) <= 0) return;
    // Rounded up, so the label never shows 0 while time is left: 3.2 of 5 seconds show as 4, with
    // the fill at 0.36.
    _countdownLabel->SetText(FormatText(_countdownFormat, std::ceil(*_secondsLeft)));
    _countdownFill->SetFillAmount(static_cast<float>(1 - *_secondsLeft / _rewardSeconds));
}

void HouseAdCard::ReadPointer() {
    // As for the event system, a window without the focus is not being tapped.
    if (!Application::HasFocus()) return;
    // The press is read before the release, so a tap that begins and ends within one step still
    // counts.
    if (Input::GetPointerDown()) _pressed = ControlUnderPointer();
    if (!Input::GetPointerUp()) return;

    const GameObject* pressed = std::exchange(_pressed, nullptr);
    // Sliding off a control before letting go cancels the tap.
    if (!pressed || pressed != ControlUnderPointer()) return;
    if (pressed == _creative) {
        _tip->ShowNext();
        onClicked();
    } else {
        Close(true);
    }
}

GameObject* HouseAdCard::ControlUnderPointer() const {
    const GameObject* hit = GraphicRaycaster::Raycast(Input::PointerPosition());
    // The ad comes last, so that a button lying inside it is found before the ad itself.
    for (GameObject* control : {_closeButton.Get(), _continueButton.Get(), _creative.Get()}) {
        if (hit && hit->IsWithin(*control)) return control;
    }
    return nullptr;
}

}  // namespace engine
