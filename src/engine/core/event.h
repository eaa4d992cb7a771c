#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/action.h"

namespace engine {

/// A list of callbacks, run oldest first.
///
///     button.onClick.Add(this, &PauseScreen::OnButtonQuit);
///     button.onClick.Remove(this, &PauseScreen::OnButtonQuit);
///
/// Subscribing replaces the list as a whole, so it is safe from any thread and from inside a raise, which
/// goes on over the list it began with. A subscriber's exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        if (handler) Edit([&](List& list) { list.push_back(std::move(handler)); });
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Takes back one subscription that equals `handler`.
    void Remove(const Handler& handler) {
        Edit([&](List& list) {
            if (const auto found = std::ranges::find(list, handler); found != list.end()) list.erase(found);
        });
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    /// Takes back every subscription of `owner`.
    void RemoveAll(const Object* owner) {
        Edit([&](List& list) { std::erase_if(list, [&](const Handler& h) { return h.Owner() == owner; }); });
    }

    void Clear() {
        Edit([](List& list) { list.clear(); });
    }

    bool IsEmpty() const {
        const auto handlers = Snapshot();
        return !handlers || std::ranges::none_of(*handlers, [](const Handler& h) { return bool(h); });
    }

    /// Raises the event.
    void operator()(Args... args) const {
        if (const auto handlers = Snapshot()) {
            for (const Handler& handler : *handlers) handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _handlers;
    }

    template <class Change>
    void Edit(Change change) {
        std::shared_ptr<const List> previous;  // Let go of after the lock: a callback may own anything.
        const std::scoped_lock lock(_mutex);
        auto list = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        std::erase_if(*list, [](const Handler& handler) { return !handler; });
        change(*list);
        previous = std::exchange(_handlers, std::move(list));
    }

    static inline std::mutex _mutex;
    std::shared_ptr<const List> _handlers;
};

}  // namespace engine
