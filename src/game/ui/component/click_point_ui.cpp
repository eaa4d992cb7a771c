/*
 * Registers ClickPointUI as a component; its behaviour is all in the header.
 */
#include "game/ui/component/click_point_ui.h"

namespace game::ui {

REGISTER_COMPONENT(ClickPointUI);

}  // namespace game::ui
