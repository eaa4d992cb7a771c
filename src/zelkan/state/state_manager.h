#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/world.h"
#include "zelkan/state/state_base.h"
#include "zelkan/util/scoped_flag.h"

namespace zelkan::state {

/// A stack of states, of which the top one is current. A state may replace or pop itself from inside its own
/// hook or routine: it lives on until the end of the step. A change asked for from a hook waits until the
/// change under way is through, so that it finds the stack whole.
template <std::derived_from<StateBase> T>
class StateManager {
public:
    StateManager() { _stack.reserve(STACK_CAPACITY); }

    /// Null when the stack is empty.
    T* CurrentState() const { return _currentState; }

    /// Suspends the current state and enters `state` over it.
    void Push(std::unique_ptr<T> state) {
        if (!state) throw std::invalid_argument("state is null");
        Request({Change::Push, std::move(state)});
    }

    /// Exits the current state and resumes the one below.
    void Pop() { Request({Change::Pop, nullptr}); }

    /// Exits the current state and enters `state` in its place. The states below stay suspended.
    void TransitionTo(std::unique_ptr<T> state) {
        if (!state) throw std::invalid_argument("state is null");
        Request({Change::TransitionTo, std::move(state)});
    }

    void Update(float dt) {
        if (_currentState) _currentState->Update(dt);
    }

    /// Exits the current state, and leaves the stack as it is.
    void Dispose() {
        if (_currentState) _currentState->Exit();
    }

private:
    static constexpr size_t STACK_CAPACITY = 10;

    struct Change {
        enum Kind { Push, Pop, TransitionTo } kind;
        std::unique_ptr<T> state;
    };

    /// One change at a time. Those that its hooks ask for follow in turn; when a hook throws, they are
    /// dropped with the change that failed.
    void Request(Change change) {
        _pending.push_back(std::move(change));
        if (_isChanging) return;
        const util::ScopedFlag changing(_isChanging);
        try {
            while (!_pending.empty()) {
                Change next = std::move(_pending.front());
                _pending.pop_front();
                Apply(next);
            }
        } catch (...) {
            _pending.clear();
            throw;
        }
    }

    void Apply(Change& change) {
        switch (change.kind) {
            case Change::Push:
                if (_currentState) _currentState->Suspend();
                return Enter(std::move(change.state));
            case Change::Pop:
                if (_stack.empty()) return;
                ExitTop();
                _currentState = _stack.empty() ? nullptr : _stack.back().get();
                if (_currentState) _currentState->Resume();
                return;
            case Change::TransitionTo:
                if (!_stack.empty()) ExitTop();
                return Enter(std::move(change.state));
        }
    }

    void Enter(std::unique_ptr<T> state) {
        _currentState = _stack.emplace_back(std::move(state)).get();
        _currentState->Enter();
    }

    void ExitTop() {
        T& top = *_stack.back();
        engine::World::KeepUntilEndOfStep(std::move(_stack.back()));
        _stack.pop_back();
        top.Exit();
    }

    std::vector<std::unique_ptr<T>> _stack;
    engine::Ref<T> _currentState;
    std::deque<Change> _pending;
    bool _isChanging = false;
};

}  // namespace zelkan::state
