/*
 * Compares the screen's aspect ratio with the reference's and sets the scaler's match to one
 * extreme or the other, never a blend.
 */
#include "game/ui/creation/canvas_scaler_updater.h"

#include "engine/core/fields.h"
#include "engine/host/screen.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(CanvasScalerUpdater);

void CanvasScalerUpdater::Describe(Fields& fields) {
    fields("_canvasScaler", _canvasScaler);
}

void CanvasScalerUpdater::UpdateCanvasScaler() {
    const Vec2 screen = Screen::Size();
    const Vec2 reference = _canvasScaler->ReferenceResolution();
    // Equal ratios give 0, the width.
    _canvasScaler->SetMatchWidthOrHeight(screen.x / screen.y > reference.x / reference.y ? 1 : 0);
}

}  // namespace game::ui
