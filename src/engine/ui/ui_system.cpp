/*
 * Feeds input to the current event system once the canvases are brought up to date, flushes layout
 * in the Follow phase, and lists the root canvases by sorting order.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace engine {

UISystem& UISystem::Get() {
    return World::Get<UISystem>();
}

std::span<Canvas* const> UISystem::RootCanvases() {
    _roots.clear();
    for (Canvas* canvas : _canvases) {
        if (!canvas || !canvas->IsRootCanvas()) continue;
        // upper_bound goes past equal orders, so ties keep their place in `_canvases`: 5, 0, 0
        // gives the two zeros as they were added, then 5.
        _roots.insert(std::ranges::upper_bound(_roots, canvas->SortingOrder(), {}, &Canvas::SortingOrder),
                      canvas);
    }
    return _roots;
}

void UISystem::FitCanvasesToScreen() const {
    // By index, as whatever answers a new size may enable a canvas.
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (Canvas* canvas = _canvases[i]) canvas->FitToScreen();
    }
}

void UISystem::Step(Phase phase) {
    if (phase == Phase::Input) {
        Canvas::ForceUpdateCanvases();
        if (EventSystem* events = CurrentEventSystem()) events->ProcessInput();
    } else if (phase == Phase::Follow) {
        LayoutRebuilder::Flush();
    }
}

}  // namespace engine
