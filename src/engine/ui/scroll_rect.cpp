/*
 * Turns drags and wheel notches into an anchored position for the content, and lets it coast and
 * spring back afterwards. A drag places the content at once, while a release or the wheel leaves a
 * speed or a distance that Update works off through Glide when no pointer holds it. Clamping and
 * the normalised position both rest on Range, which is worked out afresh from the current
 * rectangles at each call. Update reports movement by comparing with the position it last saw.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/ui/drag_physics.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"

namespace engine {

REGISTER_COMPONENT(ScrollRect);

namespace {

// Rates at which a gap closes, per second.
constexpr float SPRING_RATE = 12, BRAKE_RATE = 30, WHEEL_RATE = 18;
// Below these, in canvas units, it has come to rest.
constexpr float REST_SPEED = 10, REST_DISTANCE = 0.5f;
/// From this speed on, in canvas units a second, a press on it stops it and clicks nothing.
constexpr float GLIDE_SPEED = 100;

/// The part of `gap` that closes in this step: all of it, once it is too small to see.
Vec2 Closing(Vec2 gap, float rate, float seconds) {
    // Giving back the whole gap leaves exactly zero, which Glide's test for finished wheel travel
    // relies on.
    return glm::length(gap) < REST_DISTANCE ? gap : gap * ClosedFraction(rate, seconds);
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    fields("content", _content);
    fields("horizontal", _isHorizontal);
    fields("vertical", _isVertical);
    fields("elastic", _isElastic);
    fields("inertia", _hasInertia);
    fields("decelerationRate", _decelerationRate);
    fields("wheelStep", _wheelStep);
}

void ScrollRect::OnLoaded() {
    // Viewport() follows the content and its parent without a check, so both have to be there from
    // here on.
    const GameObject* viewport = _content ? _content->Owner().Parent() : nullptr;
    if (!viewport || !viewport->IsWithin(Owner()))
        throw DataError("content: expected an object below this one");
}

RectTransform& ScrollRect::Viewport() const {
    return RectTransform::Of(*_content->Owner().Parent());
}

void ScrollRect::Awake() {
    UIComponent::Awake();
    Viewport().Owner().GetOrAddComponent<RectMask>();
    // Without this, the first Update could report a move that never took place.
    _lastPosition = _content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    // Later events of that pointer are then ignored; content left past an end springs back once
    // updates run again.
    _dragPointer.reset();
    StopMovement();
}

Rect ScrollRect::Range() const {
    const Rect view = Viewport().GetRect(), content = _content->GetRect();
    const Vec2 anchorPoint = Vec2(_content->Owner().LocalPosition()) - _content->AnchoredPosition();
    const Vec2 travel = glm::max(content.Size() - view.Size(), 0.0f);
    // Content that is smaller than the viewport rests at its left and its top.
    const float leftAligned = view.x - content.x - anchorPoint.x;
    const float topAligned = view.Max().y - content.Max().y - anchorPoint.y;
    // With a view 400 high and content 1000 high, y runs from topAligned, which shows the top, to
    // topAligned + 600, which shows the bottom. In x it is the lower end that shows the far side.
    return {leftAligned - travel.x, topAligned, travel.x, travel.y};
}

Vec2 ScrollRect::Clamped(Vec2 position) const {
    const Rect range = Range();
    // A locked axis has weight 0 and keeps its position, even outside the range.
    return glm::mix(position, glm::clamp(position, range.Min(), range.Max()), FreeAxes());
}

Vec2 ScrollRect::ElasticLimit() const {
    return _isElastic ? Viewport().Size() : Vec2();
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 scrolled = range.Max() - _content->AnchoredPosition();
    // An axis without travel reads as its left or top end, and is not divided by zero.
    return {range.width > 0 ? scrolled.x / range.width : 0, range.height > 0 ? scrolled.y / range.height : 1};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    // Pending layout could still change the sizes that Range reads.
    LayoutRebuilder::Flush();
    StopMovement();
    const Rect range = Range();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[AxisIndex(axis)] = Lerp(range.Max(), range.Min(), position)[AxisIndex(axis)];
    _content->SetAnchoredPosition(anchored);
}

bool ScrollRect::IsGliding() const {
    // Pending wheel travel does not count. StopMovement clears the speed, so this has to be asked
    // before a press is handled.
    return !_dragPointer && glm::length(_velocity * FreeAxes()) >= GLIDE_SPEED;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    _dragPointer = event.pointerId;
    // From the press, so that the content stays under the finger that took hold of it.
    _pointerStart = Viewport().ScreenToLocal(event.pressPosition);
    // Content that is still springing back is taken at the pull that shows it where it is.
    const Vec2 position = _content->AnchoredPosition(), clamped = Clamped(position), limit = ElasticLimit();
    _contentStart = clamped + Vec2(RubberBandPull(position.x - clamped.x, limit.x),
                                   RubberBandPull(position.y - clamped.y, limit.y));
    _dragPosition = position;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId) return;
    const Vec2 wanted =
        _contentStart + (Viewport().ScreenToLocal(event.position) - _pointerStart) * FreeAxes();
    // Reckoned from the start of the drag and not from the last event, so the rubber band's
    // resistance does not build up.
    const Vec2 clamped = Clamped(wanted), limit = ElasticLimit();
    _content->SetAnchoredPosition(
        clamped + Vec2(RubberBand(wanted.x - clamped.x, limit.x), RubberBand(wanted.y - clamped.y, limit.y)));
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId) return;
    _dragPointer.reset();
    if (!_hasInertia) _velocity = {};
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (_dragPointer) return;
    const Vec2 notches = event.scrollDelta, position = _content->AnchoredPosition();
    // Where vertical scrolling is off, an upright wheel moves the content sideways.
    const Vec2 travel = (_isVertical ? -notches : Vec2(notches.y - notches.x, 0)) * FreeAxes() * _wheelStep;
    _velocity = {};
    // Notches add up, but the target stays in range: 100 units before the end, a notch of 220
    // leaves 100 to go.
    _wheelTravel = Clamped(position + _wheelTravel + travel) - position;
}

void ScrollRect::Update() {
    if (!_content) return;
    const float seconds = Time::UnscaledDeltaTime();
    if (_dragPointer) {
        _velocity = TrackVelocity(_velocity, _dragPosition, _content->AnchoredPosition());
    } else {
        Glide(seconds);
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollRect::Glide(float seconds) {
    const Vec2 wheel = Closing(_wheelTravel, WHEEL_RATE, seconds);
    _wheelTravel -= wheel;
    Vec2 position = _content->AnchoredPosition() + wheel + _velocity * FreeAxes() * seconds;
    // A power of the time makes the slowing independent of the frame rate: at 0.135, half a second
    // leaves about 0.37 of the speed.
    _velocity *= std::pow(_decelerationRate, seconds);

    const Vec2 back = Clamped(position) - position;
    // Wheel travel already ends within the range, so the spring waits for it; together they would
    // move the content back twice.
    if (back != Vec2() && _wheelTravel == Vec2()) {
        position += _isElastic ? Closing(back, SPRING_RATE, seconds) : back;
        _velocity *= _isElastic ? 1 - ClosedFraction(BRAKE_RATE, seconds) : 0;
    }
    if (glm::length(_velocity) < REST_SPEED) _velocity = {};
    if (position != _content->AnchoredPosition()) _content->SetAnchoredPosition(position);
}

}  // namespace engine
