#pragma once

#include <unordered_set>

#include "engine/core/object.h"
#include "engine/host/input.h"

namespace engine {
class EventSystem;
}

namespace game {

class WhiteListInputModule;

/// Switches UI input off for as long as anyone asks for that.
///
///     Game::GetInputManager().Disable(this);
///     co_await FlyCoins();
///     Game::GetInputManager().Enable(this);
class InputManager {
public:
    /// Has the event system's object outlast its scene.
    explicit InputManager(engine::EventSystem& eventSystem);

    engine::EventSystem& GetEventSystem() const;
    /// Null when the event system has another kind of module.
    WhiteListInputModule* GetWhiteListInputModule() const;

    /// Blocks input in the name of `context`. A second block by the same one adds nothing.
    void Disable(const void* context);
    /// Lifts the block of `context`, if it has one.
    void Enable(const void* context);
    bool IsEnable() const { return _contexts.empty(); }

    // The keyboard, which reads as idle while the event system is off.

    bool GetKey(engine::Key key) const;
    bool GetKeyDown(engine::Key key) const;
    bool GetKeyUp(engine::Key key) const;

private:
    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<WhiteListInputModule> _whiteListInputModule;
    std::unordered_set<const void*> _contexts;
};

}  // namespace game
