/*
 * Offers coins for watching an ad, as often as the remaining count allows. The button starts the
 * ad, and its completion pays the coins, refreshes the count and, if the dialog is still up, flies
 * them into the counter. The dialog stays open afterwards, so the player can go again.
 */
#include "game/ui/dialog/get_coin_ui.h"

#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/input_manager.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(GetCoinUI);

namespace {

ad::ADModel& Ads() {
    return Game::GetModels().GetADModel();
}

int CoinsPerAd() {
    return config::ConfigSimpleAccessor::GetADConfig().RewardedGetCoinAmount();
}

}  // namespace

GetCoinUI& GetCoinUI::Open() {
    return Game::GetUIManager().Open<GetCoinUI>();
}

void GetCoinUI::Describe(Fields& fields) {
    CoinDialog::Describe(fields);
    fields("_textRemaining", _textRemaining);
    fields("_buttonClose", _buttonClose);
}

void GetCoinUI::OnOpenExtended() {
    ShowRewardAmount(CoinsPerAd());
    RefreshRemaining();
    OpenCollectOverlay();
    Ads().DisplayRewardedEntry(ad::ADAnalytics::Rewarded::Type::AdCoin);
}

void GetCoinUI::OnLocalize(bool) {
    _textTitle->SetText(Localized(I18NScript::title_add_coin));
    _textButtonAd->SetText(Localized(I18NScript::menu_button_claim));
}

void GetCoinUI::OnAddListener() {
    _buttonClose->onClick.Add(this, &GetCoinUI::OnButtonClose);
    _buttonAd->onClick.Add(this, &GetCoinUI::OnButtonAd);
}

void GetCoinUI::OnRemoveListener() {
    _buttonClose->onClick.Remove(this, &GetCoinUI::OnButtonClose);
    _buttonAd->onClick.Remove(this, &GetCoinUI::OnButtonAd);
}

void GetCoinUI::RefreshRemaining() {
    const int remaining = Ads().GetRewardedRemainCount_GetCoin();
    _textRemaining->SetText(Localized(I18NScript::menu_ad_limit, remaining));
    // At zero the button stays visible but can't be pressed.
    _buttonAd->SetInteractable(remaining > 0);
}

void GetCoinUI::OnButtonAd() {
    // Asked again at the press, because the button's state dates from the last refresh.
    if (Ads().GetRewardedRemainCount_GetCoin() > 0)
        Ads().ShowRewarded_GetCoin({this, &GetCoinUI::OnAdComplete});
}

void GetCoinUI::OnAdComplete(bool isEarned) {
    if (!isEarned) return;
    // Read once, so that the amount paid and the amount animated are the same.
    const int amount = CoinsPerAd();
    Game::GetModels().GetPropModel().AddProp(data::PropType::Coin, amount, model::PropModel::PropGetWay::Ad);
    RefreshRemaining();
    // The payment is complete by now, so a closed dialog misses only the animation.
    if (IsUp()) StartRoutine(PlayCoinAnimation(amount));
}

Routine GetCoinUI::PlayCoinAnimation(int rewardAmount) {
    // Blocks input for the whole flight, which also keeps a second ad from starting over it.
    Game::GetInputManager().Disable(this);
    // The coins were paid just before, so with 130 in the balance and a reward of 30 the counter
    // goes back to 100 and climbs from there.
    ShowBalanceBefore(rewardAmount);
    co_await FlyCoins();
    // Reached only when the flight runs to its end; a dialog closed sooner lifts the block in
    // OnCloseExtended.
    Game::GetInputManager().Enable(this);
}

}  // namespace game::ui
