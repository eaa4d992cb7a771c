#pragma once

#include <map>

#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// The replaceable part of the event system, which reads the devices and sends the events.
class InputModule : public Component {
public:
    /// Once a step.
    virtual void Process() = 0;
    /// Ends every press and hover, without a click.
    virtual void CancelPointers() {}
    /// Ends, without a click, whatever press is on the object, which is being switched off.
    virtual void ForgetPressOn(const GameObject& /*object*/) {}
    virtual bool IsPointerOverGameObject() const { return false; }

protected:
    EventSystem& GetEventSystem() const { return Owner().GetOrAddComponent<EventSystem>(); }
};

/// Mouse, touch and keyboard, while the application has the focus. In each step: the selected object's
/// update; the touches, or without any the mouse; and then the arrow and return keys.
class StandaloneInputModule : public InputModule {
public:
    void Process() override;
    void CancelPointers() override;
    void ForgetPressOn(const GameObject& object) override;
    bool IsPointerOverGameObject() const override;

protected:
    /// True when there was a touch.
    virtual bool ProcessTouchEvents();
    virtual void ProcessMouseEvent();
    /// Asked for each pointer with the object under it, or null; false drops that pointer for the step.
    virtual bool AcceptsHit(GameObject* /*hit*/) const { return true; }

private:
    /// What one pointer did in this step.
    struct Sample {
        int id;
        Vec2 position;
        bool wasPressed, wasReleased, isHeld;
        Vec2 scroll;
    };

    bool SendUpdateToSelected() const;
    void SendNavigation() const;

    void ProcessPointer(const Sample& sample);
    void Hover(PointerEventData& pointer) const;
    void Press(PointerEventData& pointer) const;
    void Drag(PointerEventData& pointer) const;
    void Release(PointerEventData& pointer) const;
    void Cancel(PointerEventData& pointer) const;

    std::map<int, PointerEventData> _pointers;
};

}  // namespace engine
