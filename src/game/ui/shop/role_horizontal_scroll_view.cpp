/*
 * Registers the role carousel as a component; its behaviour is in the headers.
 */
#include "game/ui/shop/role_horizontal_scroll_view.h"

namespace game::ui {

REGISTER_COMPONENT(RoleHorizontalScrollView);

}  // namespace game::ui
