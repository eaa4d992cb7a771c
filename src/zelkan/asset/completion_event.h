#pragma once

#include <utility>

#include "engine/core/event.h"

namespace zelkan::asset {

/// The event of a request that ends once. A handler that comes too late for it runs at once.
template <class Request>
class CompletionEvent {
public:
    using Handler = engine::Action<Request&>;

    CompletionEvent() = default;
    CompletionEvent(const CompletionEvent&) = delete;

    void Add(Handler handler) { _completed ? handler(*_completed) : _handlers.Add(std::move(handler)); }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& handler) { _handlers.Remove(handler); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

private:
    friend Request;

    void Raise(Request& request) {
        _completed = &request;
        std::exchange(_handlers, {})(request);
    }
    void Clear() { _handlers.Clear(); }

    engine::Event<Request&> _handlers;
    Request* _completed = nullptr;
};

}  // namespace zelkan::asset
