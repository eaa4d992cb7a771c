#pragma once

#include <array>
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/insets.h"

namespace engine {

/// Content's names for the usual anchors. The first nine are those of Alignment.
// clang-format off
enum class AnchorPreset {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY,
};
// clang-format on

/// A rectangle that hangs from the one above it, with y up. The anchors are fractions of the parent's
/// rectangle; the size is the span between them plus the size delta; the pivot is the fraction of the
/// rectangle at which the object itself stands. It fills its parent unless told otherwise.
///
/// It keeps its object's local x and y up to date, and setting those moves the rectangle in turn. An object
/// without one hands its parent's rectangle on to its children. See docs/content-ui.md.
class RectTransform : public Component {
public:
    /// The object's own, added when it has none.
    static RectTransform& Of(GameObject& object) { return object.GetOrAddComponent<RectTransform>(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot.value_or(Vec2(0.5f)); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 delta);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Both keep the anchors and the pivot's place.
    void SetSize(Vec2 size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Covers `size` units from `min` on, in the parent's space; keeps the anchors.
    void SetSpanInParent(Axis axis, float min, float size);
    /// Whether the two anchors differ along the axis.
    bool IsStretched(Axis axis) const { return _anchorMin[AxisIndex(axis)] != _anchorMax[AxisIndex(axis)]; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around it in screen pixels, from the bottom left.
    Rect ScreenRect() const;
    /// `padding` widens the rectangle on every side.
    bool ContainsScreenPoint(Vec2 point, float padding = 0) const {
        return ContainsScreenPoint(Owner().LocalToWorld(), point, padding);
    }
    /// The same with its object in another pose, as it was at some earlier time.
    bool ContainsScreenPoint(const Mat4& pose, Vec2 point, float padding = 0) const;
    /// A screen position in the object's own space.
    Vec2 ScreenToLocal(Vec2 point) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnFieldsChanged() override;

protected:
    void Awake() override;
    void OnParentChanged() override;

private:
    static void PlaceChildren(const GameObject& parent, const Rect& parentRect);

    Rect ParentRect() const { return _isAwake ? _parentRect : FindParentRect(); }
    Rect FindParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    /// The point of the parent's space from which the anchored position counts.
    Vec2 AnchorPoint() const;
    /// Takes over a local position that was set past this component.
    void AdoptLocalPosition();
    void Place();

    Vec2 _anchorMin{0}, _anchorMax{1};
    std::optional<Vec2> _pivot;
    Vec2 _anchoredPosition, _sizeDelta;
    Vec2 _placedAt;  ///< The local position as this component last wrote it.

    std::optional<AnchorPreset> _preset;
    std::optional<Vec2> _size;
    Insets _margin;

    Rect _parentRect, _rect;
    bool _isAwake = false;
};

/// For a component that wants to know when the rectangle of its object changes.
class IRectListener {
public:
    virtual void OnRectChanged() = 0;

protected:
    ~IRectListener() = default;
};

/// A component that works with its object's rectangle, and adds one when there is none.
class UIComponent : public Component, public ICanvasElement {
public:
    RectTransform& GetRectTransform() const;

protected:
    /// An override calls this first.
    void Awake() override { GetRectTransform(); }

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace engine
