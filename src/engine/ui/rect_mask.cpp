/*
 * Narrows the inherited clip to the mask's screen box, so nested masks can never widen it.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/rect_math.h"

namespace engine {

REGISTER_COMPONENT(RectMask);

void RectMask::ModifyScope(CanvasScope& scope) const {
    const Rect box = GetRectTransform().ScreenRect();
    scope.clip = scope.clip ? Intersection(*scope.clip, box) : box;
}

}  // namespace engine
