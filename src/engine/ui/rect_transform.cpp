/*
 * Places UI objects by anchors in the rectangle of the nearest RectTransform above. Loading turns
 * presets, sizes and margins into anchors, a size delta and an anchored position, and Place turns
 * those into a local position. When the rectangle itself changes, Place tells the listeners, marks
 * the layout and goes on to the children. The last placed position is remembered, so that a move
 * made directly on the object is noticed and adopted.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_math.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);

namespace {

/// The preset's two anchors.
std::pair<Vec2, Vec2> AnchorsOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::Stretch: return {{0, 0}, {1, 1}};
        case AnchorPreset::StretchTop: return {{0, 1}, {1, 1}};
        case AnchorPreset::StretchBottom: return {{0, 0}, {1, 0}};
        case AnchorPreset::StretchLeft: return {{0, 0}, {0, 1}};
        case AnchorPreset::StretchRight: return {{1, 0}, {1, 1}};
        case AnchorPreset::StretchX: return {{0, 0.5f}, {1, 0.5f}};
        case AnchorPreset::StretchY: return {{0.5f, 0}, {0.5f, 1}};
        default: break;
    }
    // The remaining presets are single points and must keep the same values as in Alignment for
    // this cast to hold.
    const Vec2 point = ToFractions(static_cast<Alignment>(preset));
    return {point, point};
}

/// A screen position in the space of an object in that pose.
Vec2 ToLocal(const Mat4& pose, Vec2 point) {
    const glm::mat2 plane{Vec2(pose[0]), Vec2(pose[1])};
    // A pose that flattens the plane, as a scale of zero does, has no inverse.
    if (glm::determinant(plane) == 0) return {};
    return glm::inverse(plane) * (point - Vec2(pose[3]));
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _preset);
    fields("size", _size);
    fields("margin", _margin);
    fields("position", _anchoredPosition);
    fields("pivot", _pivot);
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("sizeDelta", _sizeDelta);
    // Not for content: by this a copy tells whether its object was moved past the component.
    fields("_placedAt", _placedAt);
}

void RectTransform::OnLoaded() {
    // A size with fully stretched anchors and no preset is taken to mean a centred object of that
    // size.
    if (!_preset && _size && _anchorMin == Vec2(0) && _anchorMax == Vec2(1)) _preset = AnchorPreset::Center;
    if (_preset) {
        std::tie(_anchorMin, _anchorMax) = AnchorsOf(*_preset);
        if (!_pivot) _pivot = (_anchorMin + _anchorMax) * 0.5f;
    }
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const int i = AxisIndex(axis);
        if (IsStretched(axis)) {
            // With a parent 200 wide and margins of 10 on the left and 30 on the right, the delta
            // is -40 and the width 160. A middle pivot then moves by -10 below, which leaves just
            // those margins.
            _sizeDelta[i] -= _margin.Total()[i];
        } else if (_size) {
            _sizeDelta[i] = (*_size)[i];
        }
        _anchoredPosition[i] += Lerp(_margin.Min()[i], -_margin.Max()[i], Pivot()[i]);
    }
}

void RectTransform::OnFieldsChanged() {
    AdoptLocalPosition();
    Place();
}

void RectTransform::Awake() {
    _isAwake = true;
    OnParentChanged();
}

void RectTransform::OnParentChanged() {
    _parentRect = FindParentRect();
    AdoptLocalPosition();
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(Owner().LocalPosition());
    // A local position other than the one last placed was set from outside, and is measured from
    // the anchor point: at 70 with the anchor point at 50, the result is 20.
    return local == _placedAt ? _anchoredPosition : local - AnchorPoint();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // An outside move has to be taken over while the old anchors still hold, or it would be
    // measured from the new ones.
    AdoptLocalPosition();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptLocalPosition();
    _pivot = pivot;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    AdoptLocalPosition();
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Place();
}

Rect RectTransform::GetRect() const {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // The pivot is the origin of the object's own space: a width of 100 with a pivot of 0.25 runs
    // from -25 to 75.
    const Vec2 min = -size * Pivot();
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 delta = _sizeDelta;
    delta[AxisIndex(axis)] = size - AnchorSpan()[AxisIndex(axis)];
    SetSizeDelta(delta);
}

void RectTransform::SetSpanInParent(Axis axis, float min, float size) {
    const int i = AxisIndex(axis);
    AdoptLocalPosition();
    _sizeDelta[i] = size - AnchorSpan()[i];
    // The position is that of the pivot, not of the edge: a minimum of 10, a size of 40 and a
    // middle pivot put it at 30, less the anchor point.
    _anchoredPosition[i] = min + size * Pivot()[i] - AnchorPoint()[i];
    Place();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = GetRect().Min(), max = GetRect().Max();
    const auto corner = [&](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const {
    return Transformed(GetRect(), Owner().LocalToWorld());
}

bool RectTransform::ContainsScreenPoint(const Mat4& pose, Vec2 point, float padding) const {
    const Rect rect = GetRect();
    // The area is tested first, since padding would otherwise let a rectangle scaled to nothing be
    // hit.
    return HasArea(Transformed(rect, pose)) && Grown(rect, Vec2(padding)).Contains(ToLocal(pose, point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    return ToLocal(Owner().LocalToWorld(), point);
}

Rect RectTransform::FindParentRect() const {
    const GameObject* parent = Owner().Parent();
    const auto* above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return above ? above->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot also picks the point between the two anchors: stretched over a parent from -100 to
    // 100, a pivot of 0.25 gives -50.
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, Pivot());
}

void RectTransform::AdoptLocalPosition() {
    // This must come before the next line, as it compares the local position with the old
    // _placedAt.
    _anchoredPosition = AnchoredPosition();
    _placedAt = Owner().LocalPosition();
}

void RectTransform::Place() {
    _placedAt = AnchorPoint() + _anchoredPosition;
    Owner().SetLocalPosition({_placedAt, Owner().LocalPosition().z});

    const Rect rect = GetRect();
    // The rectangle is relative to the pivot, so a mere move leaves it equal and ends here; the
    // children move along with their parent anyway. It is stored before the listeners run, so a
    // Place that they cause compares with the new one.
    if (std::exchange(_rect, rect) == rect) return;
    for (const auto& component : Owner().Components()) {
        if (auto* listener = dynamic_cast<IRectListener*>(component.get())) listener->OnRectChanged();
    }
    LayoutRebuilder::MarkLayoutForRebuild(Owner());
    PlaceChildren(Owner(), rect);
}

void RectTransform::PlaceChildren(const GameObject& parent, const Rect& parentRect) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto* child = parent.Child(i).GetComponent<RectTransform>()) {
            // A child that was moved from outside is adopted before the parent's new rectangle
            // replaces the old.
            child->AdoptLocalPosition();
            child->_parentRect = parentRect;
            child->Place();
        } else {
            // An object without a RectTransform is passed through, to match FindParentRect, which
            // skips such objects on the way up.
            PlaceChildren(parent.Child(i), parentRect);
        }
    }
}

RectTransform& UIComponent::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = RectTransform::Of(Owner());
    return *_rectTransform;
}

}  // namespace engine
