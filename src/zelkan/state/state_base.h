#pragma once

#include "engine/core/object.h"

namespace zelkan::state {

/// One state of a StateManager. It is entered once, may be suspended and resumed, and is exited once.
class StateBase : public engine::Object {
public:
    void Enter() { OnEnter(); }
    void Exit() { OnExit(); }
    void Suspend() { OnSuspend(); }
    void Resume() { OnResume(); }
    void Update(float dt) { OnUpdate(dt); }

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Another state was pushed over this one.
    virtual void OnSuspend() = 0;
    /// The state above this one was popped.
    virtual void OnResume() = 0;
    virtual void OnUpdate(float dt) = 0;
};

}  // namespace zelkan::state
