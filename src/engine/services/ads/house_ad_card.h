#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/host/game_hold.h"
#include "engine/scene/game_object.h"

namespace engine {

class CanvasGroup;
class HouseAdTip;
class Image;
class Text;

/// A full-screen house ad. While it is open, game and sound are held and no pointer gets past it. It reads
/// the pointer itself, because the game may have switched its event system off.
class HouseAdCard : public Component {
public:
    /// Makes it a rewarded ad, which must stay on top for this long.
    void CountDown(double seconds);
    void Close(bool byUser);

    bool IsOpen() const { return _hold.has_value(); }
    /// Closing it now forfeits nothing.
    bool HasRunToEnd() const { return !_secondsLeft; }
    /// It responds from the first step after the card opened, and never moves.
    GameObject& CloseButton() const { return *_closeButton; }

    /// The ad itself was tapped.
    Event<> onClicked;
    Event<> onRewardEarned;
    /// Carries whether the player closed it.
    Event<bool> onClosed;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void FadeIn();
    void RunCountdown();
    void ShowCountdown();
    void ReadPointer();
    /// The button or the ad under the pointer; null over anything else.
    GameObject* ControlUnderPointer() const;

    Ref<HouseAdTip> _tip;
    Ref<GameObject> _creative;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _continueButton;  ///< Closes it too, and gives way to the countdown while that runs.
    Ref<Text> _continueLabel;
    std::string _rewardedText;  ///< What that label says once the reward is earned.
    Ref<GameObject> _countdown;
    Ref<Text> _countdownLabel;
    std::string _countdownFormat;  ///< Of the whole seconds that are left.
    Ref<Image> _countdownFill;
    Ref<CanvasGroup> _fading;
    float _fadeSeconds = 0;

    std::optional<GameHold> _hold;
    uint64_t _openedInStep = 0;
    double _openedAt = 0;
    double _rewardSeconds = 0;
    std::optional<double> _secondsLeft;
    Ref<GameObject> _pressed;
};

}  // namespace engine
