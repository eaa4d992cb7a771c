#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/world.h"
#include "zelkan/state/state_base.h"

namespace zelkan::state {

/// A stack of states, of which the top one is current. A state may replace or pop itself from inside its own
/// hook or routine: it lives on until the end of the step.
template <std::derived_from<StateBase> T>
class StateManager {
public:
    StateManager() { _stack.reserve(STACK_CAPACITY); }

    /// Null when the stack is empty.
    T* CurrentState() const { return _currentState; }

    /// Suspends the current state and enters `state` over it.
    void Push(std::unique_ptr<T> state) {
        if (!state) throw std::invalid_argument("state is null");
        if (_currentState) _currentState->Suspend();
        Enter(std::move(state));
    }

    /// Exits the current state and resumes the one below.
    void Pop() {
        if (_stack.empty()) return;
        ExitTop();
        _currentState = _stack.empty() ? nullptr : _stack.back().get();
        if (_currentState) _currentState->Resume();
    }

    /// Exits the current state and enters `state` in its place. The states below stay suspended.
    void TransitionTo(std::unique_ptr<T> state) {
        if (!state) throw std::invalid_argument("state is null");
        if (!_stack.empty()) ExitTop();
        Enter(std::move(state));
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
};

}  // namespace zelkan::state
