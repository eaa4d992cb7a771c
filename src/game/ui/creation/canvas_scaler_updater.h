#pragma once

#include "engine/ui/canvas_scaler.h"

namespace game::ui {

/// Has the canvas match the screen's height when that is wider than the reference, and else its width.
class CanvasScalerUpdater : public engine::Component {
public:
    void UpdateCanvasScaler();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override { UpdateCanvasScaler(); }

    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace game::ui
