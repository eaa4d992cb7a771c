/*
 * Passes a pointer click on to onClick while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick();
}

}  // namespace engine
