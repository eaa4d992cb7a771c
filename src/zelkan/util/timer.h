#pragma once

#include <vector>

#include "engine/core/action.h"

namespace zelkan::util {

/// Counts from 0 up to a target, and runs callbacks at the times that it passes.
class Timer {
public:
    struct Event {
        float time;
        engine::Action<> callback;
    };

    explicit Timer(float target) : _target(target) {}

    float Target() const { return _target; }
    float Time() const { return _time; }
    bool IsComplete() const { return _time >= _target; }

    /// Sets the time as it is given, and runs nothing.
    void Seek(float time) { _time = time; }

    /// An event at 0 or past the target never runs. Raises `logic_error` from inside a callback.
    void AddEvent(float time, engine::Action<> callback);

    /// The events that it passes run in the order in which they were added.
    void Update(float dt);

private:
    float _target;
    std::vector<Event> _events;
    float _time = 0;
    bool _isWalking = false;
};

}  // namespace zelkan::util
