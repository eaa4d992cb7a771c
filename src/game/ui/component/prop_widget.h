#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/prop_type.h"

namespace game::ui {

/// A counter of coins or stars, which follows the player's balance while it is enabled.
class PropWidget : public engine::Component {
public:
    engine::Event<> onClick;

    /// While false it keeps what it shows. Turning it on catches up at once.
    bool UpdateEnabled() const { return _updateEnabled; }
    void SetUpdateEnabled(bool enabled);

    /// Where flying coins land.
    engine::RectTransform& IconTransform() const { return _icon->GetRectTransform(); }

    void SetAmount(int amount);
    /// Counts from the number shown to `amount`.
    void PlayAmount(int amount, float duration);

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() { onClick(); }
    void OnPropChanged(data::PropType propType, int delta);
    void Refresh();

    data::PropType _propType{};
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _button;
    bool _updateEnabled = true;
};

}  // namespace game::ui
