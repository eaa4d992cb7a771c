/*
 * Holds what the coin dialogs have in common: the counter, the reward label and the flight of
 * coins between them. A derived dialog opens the overlay first, sets the counter back by the
 * reward, and then awaits FlyCoins, which counts up to the real balance. Closing stops that
 * routine wherever it is and cleans up after it.
 */
#include "game/ui/dialog/coin_dialog.h"

#include "game/core/game.h"
#include "game/core/input_manager.h"
#include "game/generated/asset_script.h"
#include "game/model/models.h"
#include "game/ui/dialog/item_collect_animation_ui.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr int COIN_COUNT = 6;
constexpr float COIN_START_SIZE = 200;
constexpr float FLIGHT_DURATION = 1.5f;
constexpr float COUNT_UP_DELAY = 0.5f;
constexpr float REST_DURATION = 1;

int Balance() {
    return Game::GetModels().GetPropModel().GetPropCount(data::PropType::Coin);
}

}  // namespace

void CoinDialog::Describe(Fields& fields) {
    DialogAnimUIAbstract::Describe(fields);
    fields("_coinWidget", _coinWidget);
    fields("_textTitle", _textTitle);
    fields("_textRewardAmount", _textRewardAmount);
    fields("_textButtonAd", _textButtonAd);
    fields("_rewardPoint", _rewardPoint);
    fields("_buttonAd", _buttonAd);
}

void CoinDialog::OnCloseExtended() {
    // A dialog that is closed in mid-flight must not leave the input blocked.
    StopAllRoutines();
    // The routine stopped above can no longer reach its own Enable.
    Game::GetInputManager().Enable(this);
    // The field is emptied before the overlay closes, so a second call finds nothing to close.
    if (const auto overlay = std::exchange(_itemCollectAnimationUI, nullptr)) overlay->Close();
}

void CoinDialog::OpenCollectOverlay() {
    _itemCollectAnimationUI = Game::GetUIManager().Open<ItemCollectAnimationUI>();
}

void CoinDialog::ShowRewardAmount(int amount) {
    _textRewardAmount->SetText(std::to_string(amount));
}

void CoinDialog::ShowBalanceBefore(int amount) {
    // The reward is in the balance already: with 150 coins after a reward of 50, the counter shows
    // 100.
    _coinWidget->SetAmount(Balance() - amount);
}

Routine CoinDialog::FlyCoins() {
    const int nowCoinAmount = Balance();
    const RectTransform& icon = _coinWidget->IconTransform();
    const ItemCollectAnimationUI::Style style{
        .startSize = Vec2(COIN_START_SIZE),
        .endSize = icon.Size(),
        .iconPath = AssetScript::Asset::UI_Icon_Common_icon_coin_lv1_svg,
        .audioPath = AssetScript::Asset::Audio_SFX_Coin_yaml,
        .split = true};
    // The overlay must be open by now. The flight runs on by itself while this routine waits
    // below.
    const RoutineHandle flight = _itemCollectAnimationUI->PlayCollectAnimation(
        _rewardPoint->Owner().Position(), icon.Owner().Position(), COIN_COUNT, style, FLIGHT_DURATION);

    co_await WaitForSeconds(COUNT_UP_DELAY);
    // Starts half a second into the flight and lasts as long as the flight was given, so the count
    // may run on into the rest.
    _coinWidget->PlayAmount(nowCoinAmount, FLIGHT_DURATION);
    co_await flight;
    co_await WaitForSeconds(REST_DURATION);
}

}  // namespace game::ui
