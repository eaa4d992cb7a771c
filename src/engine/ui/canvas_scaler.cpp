/*
 * Works out the pixels to a canvas unit from the screen size and a reference resolution, and
 * refits the canvas when a setter changes its settings.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", _referenceResolution);
    fields("match", _match);
    fields("expand", _expand);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = glm::max(screenSize, 1.0f) / glm::max(_referenceResolution, 1.0f);
    if (_expand) return std::min(ratio.x, ratio.y);
    // With ratios 2 and 1, a match of 0 gives 2, 1 gives 1 and 0.5 about 1.41.
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::Refit() const {
    auto* canvas = Owner().GetComponent<Canvas>();
    // An inactive canvas is left alone, as it is fitted when it is enabled.
    if (canvas && Owner().IsActiveInHierarchy()) canvas->FitToScreen();
}

}  // namespace engine
