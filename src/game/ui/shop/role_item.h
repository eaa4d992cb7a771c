#pragma once

#include "game/analytics/game_analytics.h"
#include "game/config/role_config.h"
#include "game/ui/shop/shop_item.h"

namespace game::ui {

using RoleContext = ShopContext;

/// The card of a role. It also shows the role's coin bonus, and that a role is won from the star tasks.
class RoleItem : public ShopItem<config::RoleConfig::Row> {
public:
    using Row = config::RoleConfig::Row;

    /// The role was selected or unlocked; with its id and model path.
    engine::Event<int, std::string_view> OnRoleChanged;
    /// The card was tapped; with the same.
    engine::Event<int, std::string_view> OnPreviewRole;
    /// The player asks how to get a role that cannot be bought.
    engine::Event<const Row&> OnShowTips;

    void OnLocalize(bool fromLanguageChange) override;
    void AddListener() override;
    void RemoveListener() override;

    void Describe(engine::Fields& fields) override;

private:
    void RefreshUI(const Row& row) override;
    void RefreshBottom() override;
    bool IsUnlocked(const Row& row) const override;
    bool IsCurrent(const Row& row) const override;

    void OnButtonPreview() override;
    void OnButtonSelect() override;
    void OnButtonUnlockAds() override;
    void OnButtonUnlockCoin() override;
    void OnButtonMission() { OnShowTips(*ConfigData()); }
    void Unlock(const Row& row, analytics::GameAnalytics::Shop::ShopGetType way);

    engine::Ref<engine::GameObject> _buffGo, _noBuffGo;
    engine::Ref<engine::Button> _unlockButtonMission;
    engine::Ref<engine::Text> _buffValueText, _unlockButtonMissionText;
};

}  // namespace game::ui
