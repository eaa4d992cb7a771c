#include "zelkan/util/timer.h"

#include <stdexcept>

#include "zelkan/util/math_util.h"
#include "zelkan/util/scoped_flag.h"

namespace zelkan::util {

void Timer::AddEvent(float time, engine::Action<> callback) {
    if (_isWalking) throw std::logic_error("a timer's callback cannot add events");
    _events.push_back({time, std::move(callback)});
}

void Timer::Update(float dt) {
    if (IsComplete()) return;
    const float from = _time;
    const float to = _time = static_cast<float>(MathUtil::Clamp(from + dt, 0, _target));

    const ScopedFlag walking(_isWalking);
    for (const Event& event : _events) {
        if (event.time > from && event.time <= to) event.callback();
    }
}

}  // namespace zelkan::util
