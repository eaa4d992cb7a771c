/*
 * Fills in the role-specific part of a shop card: bonus, mission button, and the ways to get or
 * select a role. State is read from the player model and changed there first; then the card
 * redraws its bottom and raises OnRoleChanged, so that listeners see the new state. Ads and coins
 * both end in Unlock, while a mission role only raises a request for tips.
 */
#include "game/ui/shop/role_item.h"

#include "engine/core/text_format.h"
#include "game/ad/ad_model.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/ui/dialog/get_coin_ui.h"

namespace game::ui {

using namespace engine;
using config::RoleConfig;
using Prop = analytics::GameAnalytics::Prop;
using Shop = analytics::GameAnalytics::Shop;

REGISTER_COMPONENT(RoleItem);

void RoleItem::Describe(Fields& fields) {
    ShopItem::Describe(fields);
    fields("_roleIcon", _icon);
    fields("_buffGo", _buffGo);
    fields("_noBuffGo", _noBuffGo);
    fields("_buffValueText", _buffValueText);
    fields("_unlockButtonMission", _unlockButtonMission);
    fields("_unlockButtonMissionText", _unlockButtonMissionText);
}

void RoleItem::OnLocalize(bool fromLanguageChange) {
    ShopItem::OnLocalize(fromLanguageChange);
    _unlockButtonMissionText->SetText("Mission");
}

void RoleItem::AddListener() {
    ShopItem::AddListener();
    _unlockButtonMission->onClick.Add(this, &RoleItem::OnButtonMission);
}

void RoleItem::RemoveListener() {
    ShopItem::RemoveListener();
    _unlockButtonMission->onClick.Remove(this, &RoleItem::OnButtonMission);
}

void RoleItem::RefreshUI(const Row& row) {
    ShopItem::RefreshUI(row);
    _noBuffGo->SetActive(row.GetBuffType() == RoleConfig::BuffType::None);
    _buffGo->SetActive(row.GetBuffType() != RoleConfig::BuffType::None);
    // The text is set for this bonus type alone; a value of 20 reads "+20%".
    if (row.GetBuffType() == RoleConfig::BuffType::AddCoinPercent)
        _buffValueText->SetText(FormatText("+{0}%", row.BuffValue()));
}

void RoleItem::RefreshBottom() {
    ShopItem::RefreshBottom();
    const Row& row = *ConfigData();
    const bool isMission = row.GetUnlockType() == RoleConfig::UnlockType::Reward_Mission;
    // Adds to what the base has drawn: the mission button shows only while a mission role is still
    // locked.
    _unlockButtonMission->Owner().SetActive(isMission && !IsUnlocked(row));
}

bool RoleItem::IsUnlocked(const Row& row) const {
    return Game::GetModels().GetPlayerModel().IsRoleUnlock(row.Id());
}

bool RoleItem::IsCurrent(const Row& row) const {
    return Game::GetModels().GetPlayerModel().GetCurrentRoleId() == row.Id();
}

void RoleItem::OnButtonPreview() {
    OnPreviewRole(ConfigData()->Id(), ConfigData()->ModelPath());
}

void RoleItem::OnButtonSelect() {
    const Row& row = *ConfigData();
    model::PlayerModel& player = Game::GetModels().GetPlayerModel();
    player.ChangeRole(row.Id());
    Shop::RoleUse(player.GetUnlockRoleCount(), row.Id(), Shop::UsePage::Store);
    // Needs to follow ChangeRole, because the bottom is drawn from the model's current role.
    RefreshBottom();
    OnRoleChanged(row.Id(), row.ModelPath());
}

void RoleItem::OnButtonUnlockAds() {
    // The row is captured when the ad is asked for, so the reward goes to that role even if the
    // card shows another row by the time the ad ends.
    const auto onComplete = [this, row = ConfigData()](bool isEarned) {
        if (isEarned) Unlock(*row, Shop::ShopGetType::AD);
    };
    Game::GetModels().GetADModel().ShowRewarded_UnlockRole({this, onComplete});
}

void RoleItem::OnButtonUnlockCoin() {
    const Row& row = *ConfigData();
    // The coins are taken before the unlock, and a failed payment changes no role but offers the
    // player a way to get coins.
    if (Game::GetModels().GetPropModel().ConsumeProp(
            data::PropType::Coin, row.CoinCost(), Prop::ItemUsePoint::UnlockRole, Prop::ItemUseScene::Shop)) {
        Unlock(row, Shop::ShopGetType::Gold);
    } else {
        GetCoinUI::Open();
    }
}

void RoleItem::Unlock(const Row& row, Shop::ShopGetType way) {
    model::PlayerModel& player = Game::GetModels().GetPlayerModel();
    player.UnlockRole(row.Id());
    // A newly won role is also put on at once, so no separate tap on select is needed.
    player.ChangeRole(row.Id());
    RefreshBottom();
    OnRoleChanged(row.Id(), row.ModelPath());
    // The count is read after UnlockRole has run, unlike a count taken at the tap.
    Shop::RoleGet(player.GetUnlockRoleCount(), way, row.Id(), Shop::GetPage::Store);
}

}  // namespace game::ui
