/*
 * Runs the countdown under a revive offer and turns its result into one of two events. Opening
 * resets the timer and picks either the ad button or the free one. From then on the update counts
 * down, faster while the click point is held, and gives up once the time is over; a paid or free
 * revive ends it earlier. Both events must fire before the close, because the close drops their
 * listeners.
 */
#include "game/ui/level/gameplay_faild_ui.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/ad/ad_model.h"
#include "game/audio/audio_play_util.h"
#include "game/config/config_simple_accessor.h"
#include "game/generated/asset_script.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;
using ad::ADAnalytics;

REGISTER_COMPONENT(GameplayFaildUI);

GameplayFaildUI& GameplayFaildUI::Open(bool isGuideLevel) {
    return Game::GetUIManager().Open<GameplayFaildUI>({.isGuideLevel = isGuideLevel});
}

void GameplayFaildUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_tipsText", _tipsText);
    fields("_countdownText", _countdownText);
    fields("_reviveAdsText", _reviveAdsText);
    fields("_reviveFreeText", _reviveFreeText);
    fields("_reviveAdsButton", _reviveAdsButton);
    fields("_reviveFreeButton", _reviveFreeButton);
    fields("_countdownRing", _countdownRing);
    fields("_clickPoint", _clickPoint);
    fields("_countdownQuickValue", _countdownQuickValue);
}

void GameplayFaildUI::OnOpenExtended() {
    _isGuide = GetParam<Params>().isGuideLevel;
    _startCountdown = true;
    // Read again at each opening. A negative value makes `Update` return at once, so the offer
    // would then stay until a button ends it.
    _waitTime = config::ConfigSimpleAccessor::GetGameConfig().WaitRevieTime();
    _timer = 0;
    // Resets the factor, so that a press still down when the screen last closed can't speed up
    // this countdown.
    _countdownMultiple = 1;
    _countdownRing->SetFillAmount(1);
    if (_isGuide) {
        _countdownText->SetText(Localized(I18NScript::menu_button_continue));
    } else {
        ShowSeconds(std::nearbyint(_waitTime));
    }
    _reviveAdsButton->Owner().SetActive(!_isGuide);
    _reviveFreeButton->Owner().SetActive(_isGuide);

    ad::ADModel& ads = Game::GetModels().GetADModel();
    // A player who hasn't completed a main level yet is spared the interstitial.
    if (Game::GetModels().GetMainLevelModel().CompletedLevelCount() > 0) {
        ads.TryShowInterstitial(ADAnalytics::Inter::Type::AdDeath);
    }
    audio::AudioPlayUtil::PlaySFX(AssetScript::Asset::Audio_SFX_Fail_yaml);
    ads.ShowBanner(ADAnalytics::Banner::Type::AdRevive);
    ads.DisplayRewardedEntry(ADAnalytics::Rewarded::Type::AdRevive);
}

void GameplayFaildUI::OnCloseExtended() {
    _startCountdown = false;
    // Listeners last for one opening, so whoever opens the screen has to add them again each time.
    OnRevive.Clear();
    OnGiveUp.Clear();
    Game::GetModels().GetADModel().HideBanner();
}

void GameplayFaildUI::OnLocalize(bool) {
    _tipsText->SetText(Localized(I18NScript::revive_txt));
    _reviveAdsText->SetText(Localized(I18NScript::menu_button_continue));
    _reviveFreeText->SetText(Localized(I18NScript::menu_button_free));
}

void GameplayFaildUI::OnAddListener() {
    _reviveAdsButton->onClick.Add(this, &GameplayFaildUI::OnButtonReviveAds);
    _reviveFreeButton->onClick.Add(this, &GameplayFaildUI::OnButtonReviveFree);
    _clickPoint->OnClickDown.Add(this, &GameplayFaildUI::OnHold);
    _clickPoint->OnClickUp.Add(this, &GameplayFaildUI::OnLetGo);
}

void GameplayFaildUI::OnRemoveListener() {
    _reviveAdsButton->onClick.RemoveAll(this);
    _reviveFreeButton->onClick.RemoveAll(this);
    _clickPoint->OnClickDown.RemoveAll(this);
    _clickPoint->OnClickUp.RemoveAll(this);
}

void GameplayFaildUI::Update() {
    if (_isGuide || !_startCountdown || _waitTime < 0) return;
    // The time of a full-screen ad doesn't count, or the offer could run out underneath the very
    // ad that pays for the revive.
    if (Game::GetModels().GetADModel().IsPlayingFullScreenAd()) return;

    _timer += Time::DeltaTime() * _countdownMultiple;
    // May go below zero: the end comes at -1, not at 0. With a wait of 5, a timer of 5.4 leaves
    // -0.4, which rounds up to 0 and is shown; a timer of 6 leaves -1 and gives up.
    const float left = _waitTime - _timer;
    // The 0 has its second on show too.
    if (std::ceil(left) < 0) {
        // Stopped before the event, so that a later update can't give up a second time.
        _startCountdown = false;
        OnGiveUp();
        return Close();
    }
    // The test keeps the ring empty during the extra second, and also avoids a division by zero
    // when the wait is 0.
    _countdownRing->SetFillAmount(left > 0 ? left / _waitTime : 0);
    ShowSeconds(std::ceil(left));
}

void GameplayFaildUI::ShowSeconds(float wholeSeconds) {
    _countdownText->SetText(std::to_string(static_cast<int>(wholeSeconds)));
}

void GameplayFaildUI::OnButtonReviveAds() {
    // An ad that earned nothing leaves the screen open, and the countdown goes on from where the
    // ad halted it.
    const auto onAdClosed = [this](bool isEarned) {
        if (isEarned) Revive(true);
    };
    Game::GetModels().GetADModel().ShowRewarded_Revive({this, onAdClosed});
}

void GameplayFaildUI::Revive(bool isByAds) {
    OnRevive(isByAds);
    Close();
}

}  // namespace game::ui
