/*
 * Passes a group's fade and pointer blocking down the canvas walk through the scope, while
 * interaction is looked up from the object towards the root.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _isInteractable);
    fields("blocksRaycasts", _blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::ModifyScope(CanvasScope& scope) const {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. The clamp covers an alpha that did not
    // come through SetAlpha.
    scope.tint.a *= Clamp01(_alpha);
    scope.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace engine
