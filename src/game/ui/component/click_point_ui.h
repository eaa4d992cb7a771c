/*
 * Turns the pointer callbacks of one object into events that other code can subscribe to. Each
 * override raises its matching event straight away with the data it was given, and nothing is
 * stored or filtered in between.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game::ui {

/// Hands on, as events, what the pointer does over its object.
class ClickPointUI : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerMoveHandler,
                     public engine::IPointerUpHandler {
public:
    using PointerEvent = engine::Event<const engine::PointerEventData&>;

    // The data is passed by reference, so a handler that needs it later should take a copy.
    PointerEvent OnClick;
    PointerEvent OnClickDown;
    // Enter, exit and move are passed on without a check for a press, whatever the names suggest.
    PointerEvent OnClickEnter;
    PointerEvent OnClickExit;
    PointerEvent OnClickMove;
    PointerEvent OnClickUp;

    void OnPointerClick(const engine::PointerEventData& event) override { OnClick(event); }
    void OnPointerDown(const engine::PointerEventData& event) override { OnClickDown(event); }
    void OnPointerEnter(const engine::PointerEventData& event) override { OnClickEnter(event); }
    void OnPointerExit(const engine::PointerEventData& event) override { OnClickExit(event); }
    void OnPointerMove(const engine::PointerEventData& event) override { OnClickMove(event); }
    void OnPointerUp(const engine::PointerEventData& event) override { OnClickUp(event); }
};

}  // namespace game::ui
