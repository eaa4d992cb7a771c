/*
 * Drives the start and update callbacks of components. A component waits among the newcomers until
 * the next tick runs; it is then started once and entered on a sorted list for each tick it wants.
 * The tick walks its own list and afterwards drops the entries that are no longer due.
 */
#include "engine/scene/update_loop.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void UpdateLoop::Enlist(Component& component) {
    _newcomers.emplace_back(component);
}

void UpdateLoop::Step(Phase phase) {
    if (phase == Phase::FixedUpdate) {
        // Catches up in whole fixed steps, so one call may run none or several. With a delta of
        // 0.02 and a time of 0.05, the first call runs two and leaves 0.01 for later.
        for (; _fixedTime + Time::FIXED_DELTA_TIME <= Time::Now(); _fixedTime += Time::FIXED_DELTA_TIME) {
            Run(Component::Fixed, &Component::FixedUpdate);
        }
    } else if (phase == Phase::Update) {
        Run(Component::Normal, &Component::Update);
    } else if (phase == Phase::LateUpdate) {
        Run(Component::Late, &Component::LateUpdate);
    }
}

void UpdateLoop::StartNewcomers() {
    // By index, because `Start` may enable more components.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i];
        if (!component || !component->_isLive) continue;
        // The flag is set before the call, so a `Start` that throws is not tried again.
        if (!std::exchange(component->_hasStarted, true)) LogExceptions([&] { component->Start(); });

        for (size_t tick = 0; tick < _lists.size(); ++tick) {
            if (!component->_wantsTick[tick] || std::exchange(component->_isListed[tick], true)) continue;
            const int order = component->UpdateOrder();
            // An equal order goes behind those already listed: a new 5 in 0, 5, 8 lands between 5
            // and 8. The order is read only here, so a later change has no effect while the
            // component stays listed.
            _lists[tick].insert(std::ranges::upper_bound(_lists[tick], order, {}, &Entry::order),
                                {component, order});
        }
    }
    _newcomers.clear();
}

void UpdateLoop::Run(Component::Tick tick, void (Component::*callback)()) {
    const auto isDue = [tick](const Component* component) {
        return component && component->_isLive && component->_isUpdating && component->_wantsTick[tick];
    };

    StartNewcomers();
    // A callback that enables components only adds newcomers, so this list does not change during
    // the walk.
    for (const Entry& entry : _lists[tick]) {
        if (Component* component = entry.component; isDue(component))
            LogExceptions([&] { (component->*callback)(); });
    }
    std::erase_if(_lists[tick], [&](const Entry& entry) {
        if (isDue(entry.component)) return false;
        // Lets the component be listed again the next time it is enlisted.
        if (entry.component) entry.component->_isListed[tick] = false;
        return true;
    });
}

}  // namespace engine
