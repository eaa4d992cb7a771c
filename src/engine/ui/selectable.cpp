/*
 * Turns pointer presses into a held state that tints the control, widens its hit test and moves
 * the selection to it. OnPointerDown records the flag and the pose together, and ModifyScope and
 * IsHitBy read them until a release or OnDisable clears the flag. Without a current event system,
 * selecting does nothing.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::Describe(Fields& fields) {
    fields("interactable", _isInteractable);
    fields("pressedTint", _pressedTint);
    fields("disabledTint", _disabledTint);
    fields("hitPadding", _hitPadding);
}

bool Selectable::IsInteractable() const {
    return _isInteractable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::ModifyScope(CanvasScope& scope) const {
    // Only its own switch greys it: a screen that locks itself while it closes should not flicker.
    if (!_isInteractable) {
        scope.tint = scope.tint * _disabledTint;
    } else if (_isPressed) {
        scope.tint = scope.tint * _pressedTint;
    }
}

bool Selectable::IsHitBy(Vec2 screenPoint) const {
    const RectTransform& rect = GetRectTransform();
    // The pose is consulted only while pressed, since it is stale afterwards. A button that
    // shrinks to 0.9 when pressed still counts as hit at its old edge.
    return rect.ContainsScreenPoint(screenPoint, _hitPadding) ||
           (_isPressed && rect.ContainsScreenPoint(_pressedPose, screenPoint, _hitPadding));
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&Owner());
}

void Selectable::OnDisable() {
    _isPressed = false;
    if (EventSystem* events = EventSystem::Current()) events->ForgetPressOn(Owner());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _isPressed = true;
    _pressedPose = Owner().LocalToWorld();
    Select();
}

}  // namespace engine
