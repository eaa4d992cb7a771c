#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Clips what is drawn and hit on and below its object to the upright box around its rectangle.
class RectMask : public UIComponent {
public:
    void ModifyScope(CanvasScope& scope) const override;
};

}  // namespace engine
