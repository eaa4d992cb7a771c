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
    for (const Canvas* canvas : UISystem::Get().RootCanvases()) {
        if (!canvas->Owner().GetComponent<GraphicRaycaster>() || !canvas->PixelRect().Contains(screenPoint))
            continue;
        WalkCanvas(canvas->Owner(), enter, [&](const ICanvasElement& element) {
            if (element.IsHitBy(screenPoint)) topmost = current;
        });
    }
    return topmost;
}

}  // namespace engine
