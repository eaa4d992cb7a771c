/*
 * Keeps a set of the contexts that block input, and turns the event system off when one joins and
 * on when the last one leaves. The key queries follow the event system's own switch, not the set.
 */
#include "game/core/input_manager.h"

#include "game/core/white_list_input_module.h"

namespace game {

using namespace engine;

InputManager::InputManager(EventSystem& eventSystem)
    : _eventSystem(eventSystem),
      _whiteListInputModule(eventSystem.Owner().GetComponent<WhiteListInputModule>()) {
    DontDestroyOnLoad(eventSystem.Owner());
}

EventSystem& InputManager::GetEventSystem() const {
    return *_eventSystem;
}

WhiteListInputModule* InputManager::GetWhiteListInputModule() const {
    return _whiteListInputModule;
}

void InputManager::Disable(const void* context) {
    if (_contexts.insert(context).second && _eventSystem) _eventSystem->SetEnabled(false);
}

void InputManager::Enable(const void* context) {
    // After blocks by A and B, lifting A leaves B in the set and input stays off; lifting B turns
    // it on.
    if (_contexts.erase(context) > 0 && _contexts.empty() && _eventSystem) _eventSystem->SetEnabled(true);
}

bool InputManager::GetKey(Key key) const {
    return _eventSystem->IsEnabled() && Input::GetKey(key);
}

bool InputManager::GetKeyDown(Key key) const {
    return _eventSystem->IsEnabled() && Input::GetKeyDown(key);
}

bool InputManager::GetKeyUp(Key key) const {
    return _eventSystem->IsEnabled() && Input::GetKeyUp(key);
}

}  // namespace game
