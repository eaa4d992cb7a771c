#pragma once

#include "engine/scene/game_object.h"

namespace engine {

class InputModule;

/// Turns input into UI events, through the first enabled InputModule on the same object. Disabling it blocks
/// all UI input, and ends the presses under way without a click.
class EventSystem : public Component {
public:
    /// The enabled one; null when there is none.
    static EventSystem* Current();

    /// The object that has the keyboard, or null.
    GameObject* CurrentSelectedGameObject() const { return _selected; }
    void SetSelectedGameObject(GameObject* object);

    /// Whether the arrow and return keys reach the selected object.
    bool SendsNavigationEvents() const { return _sendsNavigationEvents; }
    /// How many pixels a press must move to become a drag.
    float DragThreshold() const;

    /// Whether the application has the focus.
    bool IsFocused() const;
    /// Whether the mouse or any finger is over a graphic that stops it.
    bool IsPointerOverGameObject() const;

    /// Called by the engine in the input phase of each step.
    void ProcessInput();
    /// A control that is switched off while it is held takes no click from that press, even if it is on
    /// again by the release: it may stand for something else by then, as a row of a list filled anew does.
    void ForgetPressOn(const GameObject& object) const;

    void Describe(Fields& fields) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    InputModule* Module() const;
    void CancelPointers() const;

    Ref<GameObject> _selected;
    bool _sendsNavigationEvents = true;
    float _dragThreshold = 0.02f;  ///< As a fraction of the screen's width.
};

}  // namespace engine
