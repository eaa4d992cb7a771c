#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A value picked from left to right. It moves the horizontal anchors of its fill and of its handle; the
/// handle's parent is the track.
class Slider : public Selectable, public IDragHandler, public ISelectHandler {
public:
    Event<float> onValueChanged;

    float GetValue() const { return _value; }
    /// Held between the least and the greatest value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1.
    float NormalizedValue() const;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool OnMove(Vec2 direction) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;

protected:
    void OnEnable() override { SetValueWithoutNotify(_value); }

private:
    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill, _handle;
};

}  // namespace engine
