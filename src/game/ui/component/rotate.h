#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game::ui {

/// Spins a decoration at a speed that it draws once, between two limits.
class Rotate : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    engine::Vec3 _speedMin;  ///< Degrees a second about x, y and z.
    engine::Vec3 _speedMax;
    bool _isLocal = true;

    engine::Vec3 _speed;
};

}  // namespace game::ui
