/*
 * Declares a selectable control that turns pointer clicks into an event.
 */
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
