#pragma once

#include "game/config/role_config.h"
#include "game/ui/shop/shop_carousel.h"

namespace game::ui {

/// The carousel of roles in a level.
class RoleHorizontalScrollView : public ShopCarousel<config::RoleConfig::Row> {
public:
    /// With the row that is now in the middle; null when there is none.
    engine::Event<const config::RoleConfig::Row*> OnShowRoleChanged;

    /// Scrolls to that card, unless it is in the middle already or there is no such card.
    void ShowRoleItem(int index) { ShowIndex(index); }
    /// Takes note that that card is in the middle, without scrolling.
    void UpdateShowRoleItem(int index) { UpdateShowIndex(index); }

private:
    void RaiseShowChanged(const config::RoleConfig::Row* row) override { OnShowRoleChanged(row); }
};

}  // namespace game::ui
