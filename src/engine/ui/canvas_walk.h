#pragma once

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_element.h"

namespace engine {

/// What holds for an object, given all that lies above it. Hidden when it is inactive or on no canvas.
CanvasScope ScopeOf(const GameObject& object);

/// Goes through the active, unhidden objects from `root` down, in drawing order. `enter` says whether an
/// object and what lies below it are of interest; `visit` then gets each of its enabled elements.
void WalkCanvas(GameObject& root, const std::function<bool(GameObject&, const CanvasScope&)>& enter,
                const std::function<void(ICanvasElement&)>& visit);

}  // namespace engine
