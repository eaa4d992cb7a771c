#pragma once

#include "game/analytics/game_analytics.h"
#include "game/config/theme_config.h"
#include "game/ui/shop/shop_item.h"

namespace game::ui {

using ThemeContext = ShopContext;

/// The card of a theme.
class ThemeItem : public ShopItem<config::ThemeConfig::Row> {
public:
    using Row = config::ThemeConfig::Row;

    /// The theme was selected or unlocked; with its id and preview path.
    engine::Event<int, std::string_view> OnThemeChanged;
    /// The card was tapped; with the same.
    engine::Event<int, std::string_view> OnPreviewTheme;

    void Describe(engine::Fields& fields) override;

private:
    bool IsUnlocked(const Row& row) const override;
    bool IsCurrent(const Row& row) const override;

    void OnButtonPreview() override;
    void OnButtonSelect() override;
    void OnButtonUnlockAds() override;
    void OnButtonUnlockCoin() override;
    void Unlock(const Row& row, analytics::GameAnalytics::Shop::ShopGetType way);
};

}  // namespace game::ui
