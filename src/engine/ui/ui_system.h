#pragma once

#include <span>
#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

/// Knows the enabled canvases and event systems, and gives input and layout their turns in the step.
class UISystem : public System {
public:
    static UISystem& Get();

    void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(EventSystem& events) { _eventSystems.emplace_back(events); }
    void Remove(EventSystem& events) { std::erase(_eventSystems, &events); }

    /// Back to front. The list lasts until the next call.
    std::span<Canvas* const> RootCanvases();
    /// Runs in every step, and so makes no list of its own.
    void FitCanvasesToScreen() const;
    EventSystem* CurrentEventSystem() const {
        return _eventSystems.empty() ? nullptr : _eventSystems[0].Get();
    }

    void Step(Phase phase) override;

private:
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Canvas*> _roots;
    std::vector<Ref<EventSystem>> _eventSystems;
};

}  // namespace engine
