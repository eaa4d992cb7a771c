/*
 * Redoes UI layout after a change. Marked trees gather in one list in the world, each by its root:
 * the last of the parents, counted upwards without a break, that place their children. Flush lays
 * out each tree from the top down, horizontally and then vertically. Resizing an object on the way
 * can mark trees again, so it works in rounds.
 */
#include "engine/ui/layout.h"

#include "engine/scene/world.h"
#include "engine/ui/execute_events.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);

namespace {

/// A layout marks what it resizes, so it takes a round or two to settle; one that never does goes on next
/// step.
constexpr int MAX_ROUNDS = 8;

struct MarkedLayouts {
    std::vector<Ref<GameObject>> roots;
};

bool PlacesChildren(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* controller = AsLiveHandler<LayoutController>(*component);
        return controller && controller->PlacesChildren();
    });
}

void LayOutTree(GameObject& object, Axis axis) {
    if (!object.IsActiveSelf()) return;
    // Controllers that size the object run first, so that one which places children divides up the
    // new size and not the old.
    for (const bool placesChildren : {false, true}) {
        ExecuteEvent<LayoutController>(&object, [&](LayoutController& controller) {
            if (controller.PlacesChildren() == placesChildren) controller.ApplyLayout(axis);
        });
    }
    for (int i = 0; i < object.ChildCount(); ++i) LayOutTree(object.Child(i), axis);
}

// The whole tree gets its widths before its heights, since a height may follow from a width, as
// the number of rows in a grid does.
void LayOutTree(GameObject& root) {
    LayOutTree(root, Axis::Horizontal);
    LayOutTree(root, Axis::Vertical);
}

}  // namespace

void LayoutController::SetDirty() const {
    LayoutRebuilder::MarkLayoutForRebuild(Owner());
}

void LayoutElement::Describe(Fields& fields) {
    fields("width", _width);
    fields("height", _height);
    fields("flexible", _flexible);
    fields("ignore", _isIgnored);
}

void LayoutElement::OnFieldsChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(Owner());
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("width", _fitsWidth);
    fields("height", _fitsHeight);
    fields("min", _min);
    fields("max", _max);
}

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    if (!(axis == Axis::Horizontal ? _fitsWidth : _fitsHeight)) return std::nullopt;
    const int i = AxisIndex(axis);
    // The minimum wins where the limits cross: a preferred 30 with a minimum of 50 and a maximum
    // of 40 gives 50.
    return std::max(_min[i], std::min(LayoutRebuilder::PreferredSize(Owner(), axis), _max[i]));
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
    if (const auto size = FittedSize(axis)) GetRectTransform().SetSizeWithCurrentAnchors(axis, *size);
}

float LayoutRebuilder::PreferredSize(const GameObject& object, Axis axis) {
    const auto* element = object.GetComponent<LayoutElement>();
    if (element && element->PreferredSize(axis)) return *element->PreferredSize(axis);
    float size = 0;
    for (size_t i = 0; i < object.Components().size(); ++i) {
        const Component& component = *object.Components()[i];
        const auto* source = dynamic_cast<const ILayoutSource*>(&component);
        if (source && component.IsEnabled()) size = std::max(size, source->PreferredSize(axis));
    }
    return size;
}

void LayoutRebuilder::MarkLayoutForRebuild(GameObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    // A new size here can shift siblings and resize the parents that place them, so the climb goes
    // on to the last such parent.
    GameObject* root = &object;
    while (root->Parent() && PlacesChildren(*root->Parent())) root = root->Parent();
    if (!root->GetComponent<LayoutController>()) return;
    auto& roots = World::Get<MarkedLayouts>().roots;
    if (std::ranges::find(roots, root, &Ref<GameObject>::Get) == roots.end()) roots.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    LayOutTree(rect.Owner());
}

void LayoutRebuilder::Flush() {
    auto& roots = World::Get<MarkedLayouts>().roots;
    for (int round = 0; round < MAX_ROUNDS && !roots.empty(); ++round) {
        // The list is emptied before any layout runs, because marks made meanwhile are added to
        // it; they wait for the next round.
        for (GameObject* root : std::exchange(roots, {})) {
            if (root) LayOutTree(*root);
        }
    }
}

}  // namespace engine
