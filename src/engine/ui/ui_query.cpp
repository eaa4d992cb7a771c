/*
 * Works out from canvas scopes and raycasts where objects appear on the screen and which of them a
 * tap would reach. VisiblePart yields the clipped rectangle, TapPoint tests its centre with a
 * raycast, and Clickables puts the objects it walks through that test. Canvases are forced up to
 * date before positions and hits are read, so pending changes count.
 */
#include "engine/ui/ui_query.h"

#include "engine/host/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui_query {

namespace {

/// An object without a rectangle has that of the one above it, about its own position.
Rect ScreenBox(const GameObject& object) {
    const auto* rect = object.GetComponentInParent<RectTransform>();
    return Transformed(rect ? rect->GetRect() : Rect{}, object.LocalToWorld());
}

std::optional<Rect> VisiblePart(const GameObject& object) {
    Canvas::ForceUpdateCanvases();
    const CanvasScope scope = ScopeOf(object);
    if (scope.isHidden || scope.tint.a <= 0) return std::nullopt;
    Rect part = Intersection(ScreenBox(object), Rect::FromCorners({}, Screen::Size()));
    if (scope.clip) part = Intersection(part, *scope.clip);
    return HasArea(part) ? std::optional(part) : std::nullopt;
}

bool TakesTaps(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return AsLiveHandler<IPointerClickHandler>(*component) ||
               AsLiveHandler<IPointerDownHandler>(*component);
    });
}

// Climbs from the hit, itself included, to the nearest object with a live click or press handler,
// so a tap on a button's label lands on the button.
template <class Node>
Node* TapTarget(Node* hit) {
    while (hit && !TakesTaps(*hit)) hit = hit->Parent();
    return hit;
}

bool IsClickable(GameObject& object) {
    const auto* control = object.GetComponent<Selectable>();
    if (!TakesTaps(object) || (control && !control->IsInteractable())) return false;
    const auto point = TapPoint(object);
    // TapPoint also accepts a hit on a nested control, as that lies within the object. Comparing
    // the target leaves out a panel whose centre is covered by its own button.
    return point && TapTargetAt(*point) == &object;
}

}  // namespace

Vec2 ScreenCenter(const GameObject& object) {
    Canvas::ForceUpdateCanvases();
    return ScreenBox(object).Center();
}

bool IsVisible(const GameObject& object) {
    return VisiblePart(object).has_value();
}

GameObject* HitAt(Vec2 point) {
    Canvas::ForceUpdateCanvases();
    return GraphicRaycaster::Raycast(point);
}

GameObject* TapTargetAt(Vec2 point) {
    GameObject* hit = HitAt(point);
    // Groups are asked about the hit itself, not about the handler above it, so a group between
    // the two can also stop the tap.
    return hit && CanvasGroup::AllowsInteraction(*hit) ? TapTarget(hit) : nullptr;
}

std::optional<Vec2> TapPoint(const GameObject& object) {
    const auto part = VisiblePart(object);
    GameObject* hit = part ? HitAt(part->Center()) : nullptr;
    if (!hit) return std::nullopt;
    const GameObject* target = TapTarget(hit);
    // A label counts as reached when its button's background takes the hit, because both climb to
    // the same button. The null test keeps two objects that have no handler from passing as a
    // match.
    const bool isReached = hit->IsWithin(object) || (target && target == TapTarget(&object));
    return isReached ? std::optional(part->Center()) : std::nullopt;
}

std::vector<GameObject*> Clickables() {
    std::vector<GameObject*> clickables;
    if (!EventSystem::Current()) return clickables;
    const auto enter = [&](GameObject& object, const CanvasScope& scope) {
        if (IsClickable(object)) clickables.push_back(&object);
        return scope.blocksRaycasts;
    };
    for (const Canvas* canvas : UISystem::Get().RootCanvases())
        WalkCanvas(canvas->Owner(), enter, [](auto&) {});
    return clickables;
}

}  // namespace engine::ui_query
