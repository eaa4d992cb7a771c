/*
 * Carries a scope of tint, clip and pointer settings down a tree of UI objects. One path walks
 * from a root and calls back for active objects that are not hidden and for their enabled
 * elements; the other rebuilds the scope of a single object from its ancestors. Both apply an
 * object's own elements in the same way.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas.h"

namespace engine {

namespace {

void ApplyOwnElements(const GameObject& object, CanvasScope& scope) {
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const ICanvasElement*>(component.get());
        if (!element) continue;
        component->IsEnabled() ? element->ModifyScope(scope) : element->ModifyScopeWhileDisabled(scope);
    }
}

CanvasScope InheritedScope(const GameObject& object) {
    CanvasScope scope = object.Parent() ? InheritedScope(*object.Parent()) : CanvasScope{};
    ApplyOwnElements(object, scope);
    return scope;
}

template <class Enter, class Visit>
void Walk(GameObject& object, CanvasScope scope, const Enter& enter, const Visit& visit) {
    if (!object.IsActiveSelf()) return;
    ApplyOwnElements(object, scope);
    if (scope.isHidden || !enter(object, scope)) return;
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* element = component.IsEnabled() ? dynamic_cast<ICanvasElement*>(&component) : nullptr;
        if (element) visit(*element);
    }
    // The scope is passed as a copy, so what one child changes does not reach its siblings.
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), scope, enter, visit);
}

}  // namespace

CanvasScope ScopeOf(const GameObject& object) {
    CanvasScope scope = InheritedScope(object);
    // Climbing the parents does not check whether they are active, so that is added here; an
    // object outside a canvas counts as hidden too.
    scope.isHidden |= !object.IsActiveInHierarchy() || !object.GetComponentInParent<Canvas>();
    return scope;
}

void WalkCanvas(GameObject& root, const std::function<bool(GameObject&, const CanvasScope&)>& enter,
                const std::function<void(ICanvasElement&)>& visit) {
    Walk(root, {}, enter, visit);
}

}  // namespace engine
