#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace game::ui {

/// Keeps the chosen edges of its rectangle clear of notches and system bars.
class SafeArea : public engine::Component {
public:
    enum Alignment { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

    int alignment = Top | Bottom | Left | Right;

    static engine::Event<>& OnResolutionOrOrientationChanged();
    /// The least and the greatest anchor of the safe area on that canvas.
    static std::pair<engine::Vec2, engine::Vec2> GetSafeAreaAnchor(const engine::Canvas& canvas);

    void ApplySafeArea();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game::ui
