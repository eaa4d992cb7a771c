#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A switch that a click turns over. It shows one object while it is on and another while it is off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { SetIsOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Ref<GameObject> _checkmark, _offMark;
};

}  // namespace engine
