#pragma once

#include "engine/animation/tween.h"

namespace game::gameplay {

/// How a piece of track arrives: it waits above its place at no size, then falls and grows into it, once.
class DropIn {
public:
    /// Raises and shrinks the object, and arms the arrival again.
    void Prepare(engine::GameObject& object, engine::Vec3 fullScale = engine::Vec3(1));

    /// Plays the arrival down to the height `restY`, with `onStep` after each of its steps. Answers false,
    /// and does nothing, when it has been played or skipped already.
    bool Start(float restY, engine::Action<> onStep = {});

    /// Puts the object in its place at once.
    void Skip(float restY);

    bool HasStarted() const { return _hasStarted; }
    engine::Vec3 FullScale() const { return _fullScale; }

private:
    void Show(float progress, float restY) const;

    engine::Ref<engine::GameObject> _object;
    engine::Vec3 _fullScale{1};
    engine::Tween _tween;
    bool _hasStarted = false;
};

}  // namespace game::gameplay
