#pragma once

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Turns drags and the mouse wheel into a position along a row of items, and always comes to rest on one of
/// them. Its whole rectangle takes the pointer. It moves nothing itself; see Carousel.
class Scroller : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    /// With the position.
    Event<float> onValueChanged;
    /// With the index of the item on which it will come to rest, as soon as that is settled: when a drag lets
    /// go, the wheel turns or code sends it there, while it may still be on its way.
    Event<int> onSelectionChanged;

    /// In items; a whole number has that item in the middle.
    float Position() const { return _position; }
    void SetTotalCount(int count);

    void ScrollTo(int index, float duration, Ease ease = Ease::OutCubic);
    /// While a finger holds it or it is on its way to an item.
    bool IsMoving() const { return _dragPointer || _move; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    bool IsHitBy(Vec2 screenPoint) const override {
        return GetRectTransform().ContainsScreenPoint(screenPoint);
    }
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Move {
        float from;
        int to;
        float duration;
        Ease ease;
        float elapsed = 0;
    };

    int Nearest(float position) const;
    float LastItemPosition() const { return std::max(_count - 1.0f, 0.0f); }
    /// How many items on a screen position lies.
    float ToItems(Vec2 screenPoint) const;
    void SetPosition(float position);
    void SnapTo(int index);
    void Select(int index);
    void Advance(float seconds);

    Axis _direction = Axis::Horizontal;
    float _itemDistance = 300;  ///< How far a drag goes to pass one item.
    float _snapDuration = 0.3f;

    int _count = 0;
    int _selected = 0;  ///< The item that it rests on, or is on its way to.
    float _position = 0, _lastPosition = 0, _velocity = 0, _grip = 0;
    /// What the wheel has turned since it last passed an item: a touch pad turns it in small parts.
    float _wheelNotches = 0;
    std::optional<int> _dragPointer;
    std::optional<Move> _move;
};

}  // namespace engine
