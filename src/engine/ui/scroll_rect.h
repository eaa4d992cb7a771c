#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Moves its content behind a viewport by dragging and by the mouse wheel, with inertia and elastic ends. Its
/// whole rectangle takes the pointer, and it gives the viewport a RectMask.
class ScrollRect : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    /// With the normalised position, after each step in which the content moved.
    Event<Vec2> onValueChanged;

    RectTransform& Content() const { return *_content; }
    /// The parent of the content.
    RectTransform& Viewport() const;

    /// In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = _wheelTravel = {}; }

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) {
        SetNormalizedPosition(Axis::Horizontal, position);
    }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    /// While its inertia carries it visibly on.
    bool IsGliding() const override;
    void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    bool IsHitBy(Vec2 screenPoint) const override {
        return GetRectTransform().ContainsScreenPoint(screenPoint);
    }
    void Describe(Fields& fields) override;
    void OnLoaded() override;

protected:
    void Awake() override;
    void OnDisable() override;
    /// Before other updates, so that a list that fills in its visible rows sees this step's position.
    int UpdateOrder() const override { return -1; }
    void Update() override;

private:
    /// The anchored positions at which the content covers the viewport.
    Rect Range() const;
    Vec2 FreeAxes() const { return {_isHorizontal, _isVertical}; }
    void SetNormalizedPosition(Axis axis, float position);
    void Glide(float seconds);
    Vec2 Clamped(Vec2 position) const;
    /// How far past its ends a drag can show the content.
    Vec2 ElasticLimit() const;

    Ref<RectTransform> _content;
    bool _isHorizontal = false, _isVertical = true;
    bool _isElastic = true, _hasInertia = true;
    float _decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
    float _wheelStep = 220;

    std::optional<int> _dragPointer;
    Vec2 _pointerStart, _contentStart;
    Vec2 _velocity, _wheelTravel, _lastPosition;
    Vec2 _dragPosition;  ///< Where the drag was when its speed was last taken.
};

}  // namespace engine
