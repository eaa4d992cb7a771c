#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace engine {

/// Work of the engine that ends in a later step. A routine can `co_await` the `shared_ptr` to it.
class AsyncOperation : public Awaitable {
public:
    bool IsDone() const override { return _isDone; }
    /// From 0 to 1.
    virtual float Progress() const { return _isDone ? 1.0f : 0.0f; }

    /// Runs `handler` when the work is done: at once, if it already is.
    void OnCompleted(Action<> handler) { _isDone ? handler() : _onCompleted.Add(std::move(handler)); }

    /// For whoever does the work. Only the first call counts.
    void Complete() {
        if (!std::exchange(_isDone, true)) std::exchange(_onCompleted, {})();
    }

private:
    Event<> _onCompleted;
    bool _isDone = false;
};

}  // namespace engine
