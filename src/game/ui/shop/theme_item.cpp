/*
 * Fits the shop card to themes. Lock and selection state are asked of the player model on each
 * call, and the buttons change that model, raise an event and report to analytics. Both ways of
 * paying end in Unlock(), which also makes the theme the current one. Nothing here redraws the
 * card, so that is left to whoever handles OnThemeChanged.
 */
#include "game/ui/shop/theme_item.h"

#include "game/ad/ad_model.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/ui/dialog/get_coin_ui.h"

namespace game::ui {

using namespace engine;
using Prop = analytics::GameAnalytics::Prop;
using Shop = analytics::GameAnalytics::Shop;

REGISTER_COMPONENT(ThemeItem);

namespace {

model::PlayerModel& Player() {
    return Game::GetModels().GetPlayerModel();
}

}  // namespace

void ThemeItem::Describe(Fields& fields) {
    ShopItem::Describe(fields);
    fields("_themeIcon", _icon);
}

bool ThemeItem::IsUnlocked(const Row& row) const {
    return Player().IsThemeUnlock(row.Id());
}

bool ThemeItem::IsCurrent(const Row& row) const {
    return Player().GetCurrentThemeId() == row.Id();
}

void ThemeItem::OnButtonPreview() {
    OnPreviewTheme(ConfigData()->Id(), ConfigData()->PreviewPath());
}

void ThemeItem::OnButtonSelect() {
    const Row& row = *ConfigData();
    Player().ChangeTheme(row.Id());
    Shop::ThemeStyleUse(row.Id());
    OnThemeChanged(row.Id(), row.PreviewPath());
}

void ThemeItem::OnButtonUnlockAds() {
    // The callback holds the row itself, so the reward goes to the theme that was tapped even if
    // the card has been given another row by then.
    const Row* row = ConfigData();
    const auto onComplete = [this, row](bool isEarned) {
        if (isEarned) Unlock(*row, Shop::ShopGetType::AD);
    };
    Game::GetModels().GetADModel().ShowRewarded_UnlockTheme({this, onComplete});
    Shop::ThemeStyleUnlcokClick(Player().GetUnlockThemeCount(), row->Id());
}

void ThemeItem::OnButtonUnlockCoin() {
    const Row& row = *ConfigData();
    if (Game::GetModels().GetPropModel().ConsumeProp(data::PropType::Coin, row.CoinCost(),
                                                     Prop::ItemUsePoint::UnlockTheme,
                                                     Prop::ItemUseScene::Shop)) {
        Unlock(row, Shop::ShopGetType::Gold);
    } else {
        GetCoinUI::Open();
    }
    // Reported for a purchase that failed for want of coins as well.
    Shop::ThemeStyleUnlcokClick(Player().GetUnlockThemeCount(), row.Id());
}

// The model is changed before the event is raised, so handlers that refresh cards already read the
// new state.
void ThemeItem::Unlock(const Row& row, Shop::ShopGetType way) {
    Player().UnlockTheme(row.Id());
    Player().ChangeTheme(row.Id());
    OnThemeChanged(row.Id(), row.PreviewPath());
    Shop::ThemeStyleGet(Player().GetUnlockThemeCount(), way, row.Id());
}

}  // namespace game::ui
