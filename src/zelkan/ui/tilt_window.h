#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zelkan::ui {

/// Tilts a panel towards the pointer.
class TiltWindow : public engine::Component {
public:
    engine::Vec2 range{5, 3};  ///< The most degrees about the vertical axis, and about the horizontal one.
    float rotateSpeed = 5;     ///< How quickly it follows, per second.

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    engine::Quat _startRot;
    engine::Vec2 _curRot;  ///< The smoothed pointer, from -1 to 1 across the screen.
};

}  // namespace zelkan::ui
