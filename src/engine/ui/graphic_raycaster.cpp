/*
 * Walks the root canvases that have a raycaster and contain the point; `enter` notes the object in
 * `current` before `visit` tests its elements.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_COMPONENT(GraphicRaycaster);

GameObject* GraphicRaycaster::Raycast(Vec2 screenPoint) {
    GameObject* current = nullptr;
    GameObject* topmost = nullptr;
    const auto enter = [&](GameObject& object, const CanvasScope& scope) {
        current = &object;
        return scope.blocksRaycasts && (!scope.clip || scope.clip->Contains(screenPoint));
    };
    const auto visit = [&](const ICanvasElement& element) {
        // A later hit replaces an earlier one, so the last element hit in the walk wins, across
        // canvases too.
        if (element.IsHitBy(screenPoint)) topmost = current;
    };
    for (const Canvas* canvas : UISystem::Get().RootCanvases()) {
        if (!canvas->Owner().GetComponent<GraphicRaycaster>() || !canvas->PixelRect().Contains(screenPoint))
            continue;
        // By reference, which spares every move of the pointer an allocation.
        WalkCanvas(canvas->Owner(), std::ref(enter), std::ref(visit));
    }
    return topmost;
}

}  // namespace engine
