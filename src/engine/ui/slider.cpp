/*
 * Maps a number between two bounds to horizontal anchors, and pointer positions back to a number.
 * Presses, drags and moves all go through SetValue, which stores and shows the value through
 * SetValueWithoutNotify and then reports a change. OnLoaded refuses an empty range, because
 * NormalizedValue divides by its width.
 */
#include "engine/ui/slider.h"

namespace engine {

REGISTER_COMPONENT(Slider);

namespace {

/// How much of the range an arrow key moves.
constexpr float KEY_STEP = 0.1f;

}  // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
    fields("fill", _fill);
    fields("handle", _handle);
}

void Slider::OnLoaded() {
    if (_max <= _min) throw DataError("max must be greater than min");
}

float Slider::NormalizedValue() const {
    return (_value - _min) / (_max - _min);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was stored after rounding and clamping, so dragging on past an end reports
    // nothing more.
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const float x = NormalizedValue();
    if (_fill) _fill->SetAnchorMax({x, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({x, _handle->AnchorMin().y}, {x, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    // The handle moves with the value, so the pointer is measured against the handle's parent
    // instead.
    const GameObject* parent = _handle ? _handle->Owner().Parent() : nullptr;
    const RectTransform* track = (parent ? *parent : Owner()).GetComponentInParent<RectTransform>();
    const Rect rect = track->GetRect();
    if (IsInteractable() && rect.width > 0)
        SetValue(Lerp(_min, _max, (track->ScreenToLocal(event.position).x - rect.x) / rect.width));
}

bool Slider::OnMove(Vec2 direction) {
    if (direction.x == 0 || !IsInteractable()) return false;
    // In a range of 0 to 50, a direction of 1 adds 5. Whole numbers move by 1, as a tenth of a
    // short range would be rounded away.
    SetValue(_value + direction.x * (_wholeNumbers ? 1 : (_max - _min) * KEY_STEP));
    return true;
}

}  // namespace engine
