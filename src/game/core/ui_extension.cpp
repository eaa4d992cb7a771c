/*
 * Switches a screen's canvas and raycaster together, and lets a routine wait for a screen's state
 * by looking at it once a frame.
 */
#include "game/core/ui_extension.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace game {

using namespace engine;
using zelkan::ui::UIBase;
using zelkan::ui::UIState;

void UIExtension::SetCanvasActive(UIBase& screen, bool active) {
    if (Canvas* canvas = screen.GetCanvas()) canvas->SetEnabled(active);
    if (GraphicRaycaster* raycaster = screen.GetGraphicRaycaster()) raycaster->SetEnabled(active);
}

// The reference is tested before each look at the state, because the screen can be destroyed
// between two frames.
Routine UIExtension::WaitForOpened(Ref<UIBase> screen) {
    while (screen && screen->State() != UIState::Opened) co_await NextFrame();
}

Routine UIExtension::WaitForClosing(Ref<UIBase> screen) {
    // Closed counts too, as a screen may pass through Closing between two looks.
    while (screen && screen->State() != UIState::Closing && screen->State() != UIState::Closed)
        co_await NextFrame();
}

Routine UIExtension::WaitForClosed(Ref<UIBase> screen) {
    while (screen && screen->State() != UIState::Closed) co_await NextFrame();
}

}  // namespace game
