#pragma once

#include <vector>
#include "engine/ui/button.h"

namespace game::ui {

/// One of the home screen's bottom tabs.
class Tab : public engine::Component {
public:
    engine::Event<Tab&> onClick;

    void Init(int index, bool isOn);

    int Index() const { return _index; }
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    std::vector<engine::Ref<engine::Component>> _checkOns;  ///< Enabled while the tab is on.
    engine::Ref<engine::Button> _button;
    int _index = 0;
    bool _isOn = false;
};

}  // namespace game::ui
