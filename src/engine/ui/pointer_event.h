#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// The state of the mouse or of one finger. Positions are screen pixels from the bottom left.
struct PointerEventData {
    static constexpr int MOUSE_ID = -1;

    int pointerId = MOUSE_ID;
    Vec2 position;
    Vec2 delta;  ///< Since the last step.
    Vec2 pressPosition;
    Vec2 scrollDelta;  ///< Notches of the wheel; y is positive away from the player.

    Ref<GameObject> hit;           ///< The graphic under the pointer.
    Ref<GameObject> pointerPress;  ///< What was told of the press, and will be told of the release.
    Ref<GameObject> pointerClick;  ///< What is clicked if the pointer is released over it.
    Ref<GameObject> pointerDrag;   ///< What handles a drag that starts from this press.
    bool isDragging = false;
    std::vector<Ref<GameObject>> hovered;  ///< The hit and everything above it.
};

/// A component takes a kind of event by deriving from its interface. An event goes to the nearest object,
/// from the graphic under the pointer upwards, that has an enabled handler for it, and there to all such
/// handlers.
class IEventHandler {
protected:
    ~IEventHandler() = default;
};

struct IPointerDownHandler : IEventHandler {
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// The press ended, wherever the pointer is, or it turned into another object's drag.
struct IPointerUpHandler : IEventHandler {
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

struct IPointerClickHandler : IEventHandler {
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Enter, exit and move go to the graphic under the pointer and to everything above it.
struct IPointerEnterHandler : IEventHandler {
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

struct IPointerExitHandler : IEventHandler {
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

struct IPointerMoveHandler : IEventHandler {
    virtual void OnPointerMove(const PointerEventData& event) = 0;
};

struct IDragHandler : IEventHandler {
    /// Whether it is still moving on its own, as a list that glides after a flick. A press then only takes
    /// hold of it: what passes under the finger at that moment was not aimed at, and is neither pressed nor
    /// clicked.
    virtual bool IsGliding() const { return false; }
    /// The pointer went down; it may or may not go on to drag.
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

struct IScrollHandler : IEventHandler {
    virtual void OnScroll(const PointerEventData& event) = 0;
};

/// For the selected object, which has the keyboard.
struct ISelectHandler : IEventHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Once a step. True when it used the keyboard, which then causes no move or submit.
    virtual bool OnUpdateSelected() { return false; }
    /// An arrow key. True when it was used.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }
    /// The return key.
    virtual void OnSubmit() {}
};

}  // namespace engine
