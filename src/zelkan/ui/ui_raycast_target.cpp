#include "zelkan/ui/ui_raycast_target.h"

namespace zelkan::ui {

REGISTER_COMPONENT(UIRaycastTarget);

}  // namespace zelkan::ui
