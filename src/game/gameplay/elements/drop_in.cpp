/*
 * Moves an object from a raised pose of no size to its rest height at full size. Prepare arms the
 * arrival, Start or Skip uses it up, and all three set their poses through Show.
 */
#include "game/gameplay/elements/drop_in.h"

namespace game::gameplay {

using namespace engine;

namespace {
constexpr float START_HEIGHT = 3;
constexpr float DURATION = 0.5f;
}  // namespace

void DropIn::Prepare(GameObject& object, Vec3 fullScale) {
    _tween.Kill();
    _object = object;
    _fullScale = fullScale;
    _hasStarted = false;
    Show(0, 0);
}

bool DropIn::Start(float restY, Action<> onStep) {
    // Without an object the flag stays unset, so a call before Prepare does not use up the
    // arrival.
    if (!_object || std::exchange(_hasStarted, true)) return false;
    _tween = TweenProgress(_object, DURATION, [this, restY](float progress) {
                 Show(progress, restY);
             }).OnUpdate(std::move(onStep));
    return true;
}

void DropIn::Skip(float restY) {
    _tween.Kill();
    _hasStarted = true;
    if (_object) Show(1, restY);
}

void DropIn::Show(float progress, float restY) const {
    // The last step takes restY itself, free of Lerp rounding. Halfway to a restY of 0 the height
    // is 1.5.
    _object->SetPositionY(progress == 1 ? restY : Lerp(START_HEIGHT, restY, progress));
    _object->SetLocalScale(_fullScale * progress);
}

}  // namespace game::gameplay
