/*
 * Registers the level's theme carousel as an engine component.
 */
#include "game/ui/shop/theme_horizontal_scroll_view.h"

namespace game::ui {

REGISTER_COMPONENT(ThemeHorizontalScrollView);

}  // namespace game::ui
