#pragma once

#include <string_view>
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game::ui::content {

/// The tab of one group of songs. Content calls it "ContentTab".
class Tab : public engine::Component {
public:
    /// With its index.
    engine::Event<int> onClick;

    void Init(int index, std::string_view text);

    bool IsOn() const;
    void SetIsOn(bool isOn);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    engine::Ref<engine::Text> _textOn, _textOff;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Button> _button;
    int _index = 0;
};

}  // namespace game::ui::content
