#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/component/click_point_ui.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The offer of a revive after a fall: for an ad while a countdown lasts, and in the tutorial for nothing and
/// for as long as the player likes. It reports the outcome and closes, which clears both events.
class GameplayFaildUI : public GameUIBase {
public:
    struct Params {
        bool isGuideLevel = false;
    };

    engine::Event<bool> OnRevive;  ///< Told whether an ad paid for it.
    engine::Event<> OnGiveUp;      ///< The countdown ran out.

    static GameplayFaildUI& Open(bool isGuideLevel);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void Update() override;

    void OnButtonReviveAds();
    void OnButtonReviveFree() { Revive(false); }
    void OnHold() { _countdownMultiple = _countdownQuickValue; }
    void OnLetGo() { _countdownMultiple = 1; }
    void Revive(bool isByAds);
    void ShowSeconds(float wholeSeconds);

    engine::Ref<engine::Text> _tipsText, _countdownText, _reviveAdsText, _reviveFreeText;
    engine::Ref<engine::Button> _reviveAdsButton, _reviveFreeButton;
    engine::Ref<engine::Image> _countdownRing;
    engine::Ref<ClickPointUI> _clickPoint;  ///< The countdown runs faster while this is held...
    float _countdownQuickValue = 1;         ///< ...by this factor.

    float _countdownMultiple = 1;
    bool _startCountdown = false;
    float _waitTime = 0;
    float _timer = 0;
    bool _isGuide = false;
};

}  // namespace game::ui
