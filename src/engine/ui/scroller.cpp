#include "engine/ui/scroller.h"

#include "engine/core/time.h"
#include "engine/ui/drag_physics.h"

namespace engine {

REGISTER_COMPONENT(Scroller);

namespace {

/// A flick comes to rest on the item that it would reach in this time.
constexpr float FLICK_SECONDS = 0.15f;
/// In items.
constexpr float MAX_OVERSHOOT = 1;
/// Parts of a notch that add up to one may fall short of it by rounding.
constexpr float NOTCH_SLACK = 0.01f;

}  // namespace

void Scroller::Describe(Fields& fields) {
    fields("direction", _direction);
    fields("itemDistance", _itemDistance);
    fields("snapDuration", _snapDuration);
}

void Scroller::SetTotalCount(int count) {
    _count = count;
    _selected = Nearest(static_cast<float>(_selected));
    if (_move) _move->to = Nearest(static_cast<float>(_move->to));
    if (!_move && !_dragPointer) SetPosition(static_cast<float>(_selected));
}

void Scroller::ScrollTo(int index, float duration, Ease ease) {
    _dragPointer.reset();
    const int to = Nearest(static_cast<float>(index));
    _move = Move{_position, to, duration, ease};
    if (duration <= 0) Advance(0);
    Select(to);
}

void Scroller::OnBeginDrag(const PointerEventData& event) {
    _dragPointer = event.pointerId;
    _move.reset();
    // A scroller that is still springing back is taken at the pull that shows it where it is.
    const float clamped = std::clamp(_position, 0.0f, LastItemPosition());
    _grip = clamped + RubberBandPull(_position - clamped, MAX_OVERSHOOT) + ToItems(event.pressPosition);
    _lastPosition = _position;
    _velocity = 0;
}

void Scroller::OnDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId) return;
    const float wanted = _grip - ToItems(event.position);
    const float clamped = std::clamp(wanted, 0.0f, LastItemPosition());
    SetPosition(clamped + RubberBand(wanted - clamped, MAX_OVERSHOOT));
}

void Scroller::OnEndDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId) return;
    _dragPointer.reset();
    SnapTo(Nearest(_position + _velocity * FLICK_SECONDS));
}

void Scroller::OnScroll(const PointerEventData& event) {
    if (_dragPointer) return;
    // One item a notch, however many parts the notch comes in.
    _wheelNotches += event.scrollDelta.x - event.scrollDelta.y;
    const float items = std::trunc(_wheelNotches + std::copysign(NOTCH_SLACK, _wheelNotches));
    if (items == 0) return;
    _wheelNotches -= items;
    const float from = _move ? _move->to : _position;
    SnapTo(Nearest(from + items));
}

void Scroller::OnDisable() {
    // A swipe that is cut short chooses nothing, and a snap goes where it was chosen to: either settles when
    // the scroller is next enabled.
    if (_dragPointer || _move) _move = Move{_position, _selected, 0, Ease::Linear};
    _dragPointer.reset();
}

void Scroller::Update() {
    if (_dragPointer) _velocity = TrackVelocity(_velocity, _lastPosition, _position);
    if (_move) Advance(Time::UnscaledDeltaTime());
}

int Scroller::Nearest(float position) const {
    return std::clamp(static_cast<int>(std::lround(position)), 0, std::max(_count - 1, 0));
}

float Scroller::ToItems(Vec2 screenPoint) const {
    const Vec2 local = GetRectTransform().ScreenToLocal(screenPoint);
    return (_direction == Axis::Horizontal ? local.x : -local.y) / std::max(_itemDistance, 1.0f);
}

void Scroller::SetPosition(float position) {
    if (std::exchange(_position, position) != position) onValueChanged(position);
}

void Scroller::SnapTo(int index) {
    _move = Move{_position, index, _snapDuration, Ease::OutCubic};
    Select(index);
}

void Scroller::Select(int index) {
    _selected = index;
    if (_count > 0) onSelectionChanged(index);
}

void Scroller::Advance(float seconds) {
    _move->elapsed += seconds;
    const Move move = *_move;
    if (move.elapsed < move.duration)
        return SetPosition(
            Lerp(move.from, static_cast<float>(move.to), Evaluate(move.ease, move.elapsed / move.duration)));
    _move.reset();
    SetPosition(static_cast<float>(move.to));
}

}  // namespace engine
