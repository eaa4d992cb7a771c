#pragma once

#include <string_view>
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game::ui {

/// A named switch with a sliding knob. Its owner listens to the button, and decides.
class SwitchGroup : public engine::Component {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;

    engine::Button& ButtonSwitch() const { return *_buttonSwitch; }
    bool IsOn() const { return _isOn; }

    /// Shows the state at once.
    void Init(bool isOn);
    /// Slides the knob over.
    void Switch(bool isOn);
    void OnLocalize(std::string_view title) { _textName->SetText(title); }

    void Describe(engine::Fields& fields) override;

private:
    void SetState(bool isOn);

    engine::Ref<engine::GameObject> _iconOn, _iconOff, _toggleCheck;
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::RectTransform> _toggle;
    engine::Ref<engine::Button> _buttonSwitch;
    bool _isOn = false;
};

}  // namespace game::ui
