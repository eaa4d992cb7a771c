/*
 * Shows a reward that is already in the balance and lets the player claim it or double it with an
 * ad. Claiming just plays the animation, whereas a completed ad first pays the same amount again.
 * Both ways end in PlayCoinAnimationAndClose, which blocks input, flies the coins and closes the
 * dialog.
 */
#include "game/ui/dialog/coin_reward_ui.h"

#include "game/ad/ad_model.h"
#include "game/core/input_manager.h"
#include "game/data/saturate.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(CoinRewardUI);

namespace {

constexpr float INCREASE_DURATION = 0.25f;
constexpr float INCREASE_SCALE = 1.2f;

}  // namespace

CoinRewardUI& CoinRewardUI::Open(int rewardAmount, ad::ADAnalytics::Rewarded::Type analyticType) {
    return Game::GetUIManager().Open<CoinRewardUI>({rewardAmount, analyticType});
}

void CoinRewardUI::Describe(Fields& fields) {
    CoinDialog::Describe(fields);
    fields("_textButtonClaim", _textButtonClaim);
    fields("_buttonClaim", _buttonClaim);
}

void CoinRewardUI::OnOpenExtended() {
    const auto params = GetParam<Params>();
    // Kept in fields, because the buttons and the ad's callback need them long after opening.
    _initialRewardAmount = params.rewardAmount;
    _analyticType = params.analyticType;
    ShowRewardAmount(_initialRewardAmount);
    ShowBalanceBefore(_initialRewardAmount);
    OpenCollectOverlay();
    Game::GetModels().GetADModel().DisplayRewardedEntry(_analyticType);
}

void CoinRewardUI::OnLocalize(bool) {
    _textTitle->SetText(Localized(I18NScript::title_add_coin));
    _textButtonClaim->SetText(Localized(I18NScript::menu_button_claim));
    _textButtonAd->SetText(Localized(I18NScript::menu_button_double));
}

void CoinRewardUI::OnAddListener() {
    _buttonClaim->onClick.Add(this, &CoinRewardUI::OnButtonClaim);
    _buttonAd->onClick.Add(this, &CoinRewardUI::OnButtonAd);
}

void CoinRewardUI::OnRemoveListener() {
    _buttonClaim->onClick.Remove(this, &CoinRewardUI::OnButtonClaim);
    _buttonAd->onClick.Remove(this, &CoinRewardUI::OnButtonAd);
}

void CoinRewardUI::OnButtonClaim() {
    // Nothing is paid here, as the coins were added before the dialog opened.
    StartRoutine(PlayCoinAnimationAndClose(_initialRewardAmount, false));
}

void CoinRewardUI::OnButtonAd() {
    Game::GetModels().GetADModel().ShowRewarded_DoubleCoin(_analyticType,
                                                           {this, &CoinRewardUI::OnAdComplete});
}

void CoinRewardUI::OnAdComplete(bool isEarned) {
    if (!isEarned) return;
    // Paid before the check below, so a player who closed the dialog early still gets the coins.
    Game::GetModels().GetPropModel().AddProp(data::PropType::Coin, _initialRewardAmount,
                                             model::PropModel::PropGetWay::Double);
    if (!IsUp()) return;
    // The animation covers both payments: a reward of 50 flies as 100. The saturating sum keeps a
    // huge reward from overflowing the int.
    StartRoutine(
        PlayCoinAnimationAndClose(data::SaturatingAdd(_initialRewardAmount, _initialRewardAmount), true));
}

Routine CoinRewardUI::PlayCoinAnimationAndClose(int totalRewardAmount, bool isAd) {
    Game::GetInputManager().Disable(this);
    // After an ad the counter must go back by both payments: a balance of 300 with a total of 100
    // starts again from 200.
    ShowBalanceBefore(totalRewardAmount);
    if (isAd) co_await PlayRewardAmountIncrease(_initialRewardAmount, totalRewardAmount);
    co_await FlyCoins();
    // Input is freed before closing, while the routine still runs; if the dialog closes earlier,
    // OnCloseExtended does it instead.
    Game::GetInputManager().Enable(this);
    Close();
}

Tween CoinRewardUI::PlayRewardAmountIncrease(int preAmount, int newAmount) {
    const auto count = [=, this](float t) {
        // Interpolated in double, since a float can't hold every large int exactly. From 50 to
        // 100, the half-way point shows 75.
        ShowRewardAmount(static_cast<int>(Lerp<double>(preAmount, newAmount, std::clamp(t, 0.0f, 1.0f))));
    };
    GameObject& label = _textRewardAmount->Owner();
    // An earlier tween on the label would otherwise compete with this one.
    KillTweens(_textRewardAmount);
    // The label grows for 0.125 seconds and shrinks for as long, while the count, inserted at 0,
    // runs beside both. The last callback writes the exact amount.
    return Sequence::Create(_textRewardAmount)
        .Append(TweenScale(label, INCREASE_SCALE, INCREASE_DURATION / 2))
        .Append(TweenScale(label, 1, INCREASE_DURATION / 2))
        .Insert(0, TweenProgress(this, INCREASE_DURATION, count))
        .AppendCallback({this, [=, this] { ShowRewardAmount(newAmount); }});
}

}  // namespace game::ui
