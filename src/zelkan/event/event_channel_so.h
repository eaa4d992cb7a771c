#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace zelkan::event {

/// An asset that carries a set of listeners, so that content can wire a sender to receivers that know nothing
/// of it. Derive from it and register the class to make a channel with an argument.
template <class... Args>
class EventChannelSOOf : public engine::Asset {
public:
    using Listener = engine::Action<Args...>;

    /// An empty listener, or one that is in the set already, is ignored.
    void AddListener(Listener action) {
        if (!action || std::ranges::find(_listeners, action) != _listeners.end()) return;
        _listeners.push_back(std::move(action));
        ++_version;
    }

    void RemoveListener(const Listener& action) {
        if (std::erase(_listeners, action) > 0) ++_version;
    }

    /// A listener that throws is logged and passed over. One that changes the set ends the raise with a
    /// `logic_error`.
    void Raise(Args... args) {
        const unsigned version = _version;
        for (size_t i = 0; i < _listeners.size(); ++i) {
            const Listener listener = _listeners[i];  // A copy outlives its own removal.
            engine::LogExceptions([&] { listener(args...); });
            if (_version != version) throw std::logic_error("the listeners were changed during a raise");
        }
    }

private:
    std::vector<Listener> _listeners;
    unsigned _version = 0;
};

/// The channel without an argument.
class EventChannelSO : public EventChannelSOOf<> {};

}  // namespace zelkan::event
