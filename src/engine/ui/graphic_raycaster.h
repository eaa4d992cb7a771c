#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_element.h"

namespace engine {

/// Lets the pointer hit the graphics of the root canvas on the same object. On a canvas inside another it is
/// needed only as a switch: while it is disabled the pointer passes through everything below.
class GraphicRaycaster : public Component, public ICanvasElement {
public:
    /// The topmost graphic that stops a pointer at that screen position, on any canvas; null when there is
    /// none.
    static GameObject* Raycast(Vec2 screenPoint);

    void ModifyScopeWhileDisabled(CanvasScope& scope) const override { scope.blocksRaycasts = false; }
};

}  // namespace engine
