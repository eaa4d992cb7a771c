#pragma once

#include "engine/scene/routine.h"
#include "zelkan/ui/ui_base.h"

namespace game {

/// Helpers for any screen. A wait ends at once when its state holds already, and when the screen is gone.
struct UIExtension {
    /// Switches the screen's canvas and its raycaster on or off.
    static void SetCanvasActive(zelkan::ui::UIBase& screen, bool active);

    static engine::Routine WaitForOpened(engine::Ref<zelkan::ui::UIBase> screen);
    /// Until it is closing or closed.
    static engine::Routine WaitForClosing(engine::Ref<zelkan::ui::UIBase> screen);
    static engine::Routine WaitForClosed(engine::Ref<zelkan::ui::UIBase> screen);
};

}  // namespace game
