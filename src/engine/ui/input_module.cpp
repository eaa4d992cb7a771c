/*
 * Turns the state of the devices into calls on event handlers. Each touch, or the mouse when there
 * is none, becomes a `Sample` for `ProcessPointer`, which finds the object under it and runs
 * `Hover`, then `Press` or `Drag`, then `Release`. What must last between steps, such as the
 * targets of press and drag and the hovered objects, stays in the entry of `_pointers` for that
 * id. Targets are cleared before their closing handlers run, so a handler that cancels the
 * pointers does not end the same press or drag twice.
 */
#include "engine/ui/input_module.h"

#include "engine/host/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

REGISTER_COMPONENT(StandaloneInputModule);

namespace {

// Opposite keys typed together cancel out.
Vec2 ArrowKeys() {
    return {Input::GetKeyTyped(Key::Right) - Input::GetKeyTyped(Key::Left),
            Input::GetKeyTyped(Key::Up) - Input::GetKeyTyped(Key::Down)};
}

/// Tells what was pressed that the press is over, and rules out a click.
void EndPress(PointerEventData& pointer) {
    pointer.pointerClick = nullptr;
    ExecuteEvent<IPointerUpHandler>(std::exchange(pointer.pointerPress, nullptr),
                                    &IPointerUpHandler::OnPointerUp, pointer);
}

bool IsGliding(GameObject* dragged) {
    bool isGliding = false;
    ExecuteEvent<IDragHandler>(dragged,
                               [&](const IDragHandler& handler) { isGliding |= handler.IsGliding(); });
    return isGliding;
}

void EndDrag(PointerEventData& pointer) {
    GameObject* dragged = std::exchange(pointer.pointerDrag, nullptr);
    // A press that never passed the drag threshold only forgets its target, without an
    // `OnEndDrag`.
    if (std::exchange(pointer.isDragging, false))
        ExecuteEvent<IDragHandler>(dragged, &IDragHandler::OnEndDrag, pointer);
}

}  // namespace

void StandaloneInputModule::Process() {
    if (!GetEventSystem().IsFocused()) return;
    // Comes first, because a selected object that uses the keyboard, such as a focused text field,
    // holds back navigation in this step.
    const bool isKeyboardUsed = SendUpdateToSelected();
    if (!ProcessTouchEvents()) ProcessMouseEvent();
    if (GetEventSystem().SendsNavigationEvents() && !isKeyboardUsed) SendNavigation();
}

void StandaloneInputModule::CancelPointers() {
    // The entries stay: this may run inside a handler, while one of them is in use.
    for (auto& [id, pointer] : _pointers) Cancel(pointer);
}

// Sends no event: the press just loses this target, while hover and drag stay as they are.
void StandaloneInputModule::ForgetPressOn(const GameObject& object) {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.pointerClick.Get() == &object) pointer.pointerClick = nullptr;
        if (pointer.pointerPress.Get() == &object) pointer.pointerPress = nullptr;
    }
}

bool StandaloneInputModule::IsPointerOverGameObject() const {
    return GraphicRaycaster::Raycast(Input::PointerPosition()) ||
           std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return GraphicRaycaster::Raycast(touch.position); });
}

bool StandaloneInputModule::ProcessTouchEvents() {
    for (const Touch& touch : Input::Touches()) {
        const bool hasEnded = touch.phase == TouchPhase::Ended;
        ProcessPointer(
            {touch.fingerId, touch.position, touch.phase == TouchPhase::Began, hasEnded, !hasEnded});
        if (!hasEnded) continue;
        // `ProcessPointer` may have returned early, so whatever is left of press, drag and hover
        // ends here, before the entry goes.
        Cancel(_pointers[touch.fingerId]);
        _pointers.erase(touch.fingerId);
    }
    // A touch that ends in this step still counts, which keeps the mouse from acting as the last
    // finger lifts.
    return !Input::Touches().empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    ProcessPointer({PointerEventData::MOUSE_ID, Input::PointerPosition(), Input::GetPointerDown(),
                    Input::GetPointerUp(), Input::GetPointer(), Input::WheelDelta()});
}

bool StandaloneInputModule::SendUpdateToSelected() const {
    bool isUsed = false;
    ExecuteEvent<ISelectHandler>(GetEventSystem().CurrentSelectedGameObject(),
                                 [&](ISelectHandler& handler) { isUsed |= handler.OnUpdateSelected(); });
    return isUsed;
}

void StandaloneInputModule::SendNavigation() const {
    ExecuteEvent<ISelectHandler>(GetEventSystem().CurrentSelectedGameObject(), [](ISelectHandler& handler) {
        // An arrow that moved takes precedence over a return key pressed in the same step.
        const bool hasMoved = ArrowKeys() != Vec2() && handler.OnMove(ArrowKeys());
        if (!hasMoved && Input::GetKeyDown(Key::Enter)) handler.OnSubmit();
    });
}

void StandaloneInputModule::ProcessPointer(const Sample& sample) {
    // An earlier handler of this step may have blocked input.
    if (!GetEventSystem().IsActiveAndEnabled()) return;
    // A new entry starts at the sample's own position, so its first delta is zero and not a jump
    // from the origin.
    PointerEventData& pointer =
        _pointers.try_emplace(sample.id, PointerEventData{sample.id, sample.position}).first->second;
    pointer.delta = sample.position - pointer.position;
    pointer.position = sample.position;
    pointer.scrollDelta = sample.scroll;
    if (!sample.isHeld && !sample.wasReleased) {
        // Its release went unseen.
        EndPress(pointer);
        EndDrag(pointer);
    }
    // A still pointer costs no raycast; its hover stays as it was, even if objects move beneath
    // it.
    if (!sample.wasPressed && !sample.wasReleased && pointer.delta == Vec2() && sample.scroll == Vec2())
        return;

    GameObject* hit = GraphicRaycaster::Raycast(sample.position);
    if (!AcceptsHit(hit)) return;
    // An object that may not be interacted with counts as no hit, but still hides what lies behind
    // it.
    pointer.hit = hit && CanvasGroup::AllowsInteraction(*hit) ? hit : nullptr;
    Hover(pointer);
    if (sample.wasPressed) {
        Press(pointer);
    } else if (pointer.delta != Vec2()) {
        Drag(pointer);
    }
    // Not an alternative to the press, so a tap that begins and ends within one step still clicks.
    if (sample.wasReleased) Release(pointer);
    if (sample.scroll != Vec2())
        ExecuteEvent<IScrollHandler>(FindEventHandler<IScrollHandler>(pointer.hit), &IScrollHandler::OnScroll,
                                     pointer);
}

void StandaloneInputModule::Hover(PointerEventData& pointer) const {
    std::vector<Ref<GameObject>> now;
    // Parents are hovered along with their children. Going from a label to an icon in the same
    // button sends exit to the label and enter to the icon, and neither to the button.
    for (GameObject* object = pointer.hit; object; object = object->Parent()) now.emplace_back(object);
    // Stored before any handler runs; the loops below use their own copies, which a handler that
    // cancels the pointers cannot change.
    const auto before = std::exchange(pointer.hovered, now);
    const auto holds = [](const auto& list, GameObject* object) {
        return std::ranges::find(list, object, &Ref<GameObject>::Get) != list.end();
    };
    for (GameObject* object : before) {
        if (!holds(now, object))
            ExecuteEvent<IPointerExitHandler>(object, &IPointerExitHandler::OnPointerExit, pointer);
    }
    for (GameObject* object : now) {
        if (!holds(before, object))
            ExecuteEvent<IPointerEnterHandler>(object, &IPointerEnterHandler::OnPointerEnter, pointer);
        if (pointer.delta != Vec2())
            ExecuteEvent<IPointerMoveHandler>(object, &IPointerMoveHandler::OnPointerMove, pointer);
    }
}

void StandaloneInputModule::Press(PointerEventData& pointer) const {
    EndPress(pointer);
    EndDrag(pointer);
    EventSystem& events = GetEventSystem();
    // Pressing anywhere but on the selected object deselects it.
    if (FindEventHandler<ISelectHandler>(pointer.hit) != events.CurrentSelectedGameObject())
        events.SetSelectedGameObject(nullptr);

    pointer.pressPosition = pointer.position;
    // Found first, since whether it is gliding decides where the press goes.
    pointer.pointerDrag = FindEventHandler<IDragHandler>(pointer.hit);
    // A press that catches something gliding goes to that alone.
    GameObject* const target = IsGliding(pointer.pointerDrag) ? pointer.pointerDrag.Get() : pointer.hit.Get();
    pointer.pointerClick = FindEventHandler<IPointerClickHandler>(target);
    GameObject* pressed = FindEventHandler<IPointerDownHandler>(target);
    // An object that handles only the release is still remembered, and so gets its `OnPointerUp`.
    pointer.pointerPress = pressed ? pressed : FindEventHandler<IPointerUpHandler>(target);
    ExecuteEvent<IPointerDownHandler>(pressed, &IPointerDownHandler::OnPointerDown, pointer);
    // Read again from the pointer, as the handler above may have cancelled the press and cleared
    // it.
    ExecuteEvent<IDragHandler>(pointer.pointerDrag, &IDragHandler::OnInitializePotentialDrag, pointer);
}

void StandaloneInputModule::Drag(PointerEventData& pointer) const {
    if (!pointer.pointerDrag) return;
    if (!pointer.isDragging) {
        // Measured from where the press began, so slow movement adds up: with a threshold of 10,
        // steps of 4 in one direction start the drag at the third.
        if (glm::distance(pointer.position, pointer.pressPosition) < GetEventSystem().DragThreshold()) return;
        pointer.isDragging = true;
        pointer.pointerClick = nullptr;
        // An object that is both pressed and dragged keeps its press until release; another one,
        // such as a button inside a scrolling list, is let go now.
        if (pointer.pointerPress.Get() != pointer.pointerDrag.Get()) EndPress(pointer);
        ExecuteEvent<IDragHandler>(pointer.pointerDrag, &IDragHandler::OnBeginDrag, pointer);
    }
    ExecuteEvent<IDragHandler>(pointer.pointerDrag, &IDragHandler::OnDrag, pointer);
}

void StandaloneInputModule::Release(PointerEventData& pointer) const {
    // Taken before `EndPress`, which clears it.
    GameObject* clicked = pointer.pointerClick;
    EndPress(pointer);
    // Clicks only if the pointer is still over the click handler that it was pressed on.
    if (clicked == FindEventHandler<IPointerClickHandler>(pointer.hit))
        ExecuteEvent<IPointerClickHandler>(clicked, &IPointerClickHandler::OnPointerClick, pointer);
    EndDrag(pointer);
}

void StandaloneInputModule::Cancel(PointerEventData& pointer) const {
    EndPress(pointer);
    EndDrag(pointer);
    pointer.hit = nullptr;
    // With no hit the new list is empty, so each hovered object gets its exit.
    Hover(pointer);
}

}  // namespace engine
