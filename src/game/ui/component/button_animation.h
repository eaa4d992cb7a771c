#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game::ui {

/// Press feedback: the object shrinks a little under the pointer, and a click gives a haptic tick. It owns
/// its object's scale and tweens, so other motion belongs on a parent.
class ButtonAnimation : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    static constexpr float DURATION = 0.08f;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void ScaleTo(float scale);

    bool _playAnimation = true;
};

}  // namespace game::ui
