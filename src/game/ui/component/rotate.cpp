/*
 * Draws a turning speed for each axis once, on waking, and then adds that speed times the frame
 * time to the owner's Euler angles at every update.
 */
#include "game/ui/component/rotate.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(Rotate);

void Rotate::Describe(Fields& fields) {
    fields("_speedMin", _speedMin);
    fields("_speedMax", _speedMax);
    fields("_isLocal", _isLocal);
}

void Rotate::Awake() {
    for (int axis = 0; axis < 3; ++axis)
        _speed[axis] = Random::Shared().Range(_speedMin[axis], _speedMax[axis]);
}

void Rotate::Update() {
    const Vec3 turn = _speed * Time::DeltaTime();
    if (_isLocal) {
        // Wrapped into 0 to 360, so 350 plus 20 becomes 10.
        Owner().SetLocalEulerAngles(glm::mod(Owner().LocalEulerAngles() + turn, 360.0f));
    } else {
        Owner().SetEulerAngles(Owner().EulerAngles() + turn);
    }
}

}  // namespace game::ui
