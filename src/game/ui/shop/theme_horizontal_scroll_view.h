#pragma once

#include "game/config/theme_config.h"
#include "game/ui/shop/shop_carousel.h"

namespace game::ui {

/// The carousel of themes in a level.
class ThemeHorizontalScrollView : public ShopCarousel<config::ThemeConfig::Row> {
public:
    /// With the row that is now in the middle; null when there is none.
    engine::Event<const config::ThemeConfig::Row*> OnShowThemeChanged;

    /// Scrolls to that card, unless it is in the middle already or there is no such card.
    void ShowThemeItem(int index) { ShowIndex(index); }
    /// Takes note that that card is in the middle, without scrolling.
    void UpdateShowThemeItem(int index) { UpdateShowIndex(index); }

private:
    void RaiseShowChanged(const config::ThemeConfig::Row* row) override { OnShowThemeChanged(row); }
};

}  // namespace game::ui
