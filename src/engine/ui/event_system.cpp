/*
 * Keeps track of the selected object and hands each step's input to the first live InputModule on
 * its own object. That module is looked up anew for each call, so without one input is simply
 * dropped. Being enabled or disabled adds this system to the UISystem or removes it, and losing
 * the focus or being disabled cancels the module's pointers.
 */
#include "engine/ui/event_system.h"

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/input_module.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::Current() {
    return UISystem::Get().CurrentEventSystem();
}

void EventSystem::Describe(Fields& fields) {
    fields("sendNavigationEvents", _sendsNavigationEvents);
    fields("dragThreshold", _dragThreshold);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == _selected) return;
    // The new selection is stored before OnDeselect runs, so a handler there may select something
    // else. That inner call then sends its own OnSelect, and the check below keeps the overtaken
    // object from getting one.
    ExecuteEvent<ISelectHandler>(std::exchange(_selected, object), &ISelectHandler::OnDeselect);
    if (object == _selected) ExecuteEvent<ISelectHandler>(object, &ISelectHandler::OnSelect);
}

float EventSystem::DragThreshold() const {
    // The default of 0.02 gives 20 pixels on a screen 1000 wide.
    return _dragThreshold * Screen::Width();
}

bool EventSystem::IsFocused() const {
    return Application::HasFocus();
}

bool EventSystem::IsPointerOverGameObject() const {
    const InputModule* module = Module();
    return module && module->IsPointerOverGameObject();
}

void EventSystem::ProcessInput() {
    // The selection is dropped before the module runs, so input is not processed with a hidden
    // object selected.
    if (_selected && ScopeOf(*_selected).isHidden) SetSelectedGameObject(nullptr);
    if (InputModule* module = Module()) LogExceptions([&] { module->Process(); });
}

void EventSystem::ForgetPressOn(const GameObject& object) const {
    if (InputModule* module = Module()) module->ForgetPressOn(object);
}

void EventSystem::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) CancelPointers();
}

void EventSystem::OnEnable() {
    UISystem::Get().Add(*this);
}

void EventSystem::OnDisable() {
    UISystem::Get().Remove(*this);
    CancelPointers();
}

InputModule* EventSystem::Module() const {
    for (const auto& component : Owner().Components()) {
        if (auto* module = AsLiveHandler<InputModule>(*component)) return module;
    }
    return nullptr;
}

void EventSystem::CancelPointers() const {
    if (InputModule* module = Module()) module->CancelPointers();
}

}  // namespace engine
