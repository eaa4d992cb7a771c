#include "engine/ui/ui_system.h"

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace engine {

UISystem& UISystem::Get() {
    return World::Get<UISystem>();
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    std::ranges::stable_sort(roots, {}, &Canvas::SortingOrder);
    return roots;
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
