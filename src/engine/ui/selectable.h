#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The base of the controls. Its whole rectangle takes the pointer, with or without a graphic, and it tints
/// everything on and below its object while it is pressed or switched off. While it is held it also keeps
/// the place where it was pressed, so press feedback that shrinks or moves it does not lose the release.
class Selectable : public UIComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own switch is on, and no canvas group above forbids it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    bool IsPressed() const { return _isPressed; }

    /// Gives it the keyboard.
    void Select();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { _isPressed = false; }
    void ModifyScope(CanvasScope& scope) const override;
    bool IsHitBy(Vec2 screenPoint) const override;
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;

    Color _pressedTint{0.86f, 0.86f, 0.86f, 1};

private:
    Color _disabledTint{0.6f, 0.6f, 0.6f, 0.75f};
    float _hitPadding = 0;
    Mat4 _pressedPose{1};  ///< Its object's pose when it was pressed.
    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace engine
