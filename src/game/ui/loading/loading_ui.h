#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The start-up screen, whose bar glides after the progress that it is given.
class LoadingUI : public GameUIBase {
public:
    /// How far some work has come, from 0 to 1.
    class Progress {
    public:
        engine::Event<float> onValueChanged;

        float Value() const { return _value; }
        void Set(float value) {
            _value = value;
            onValueChanged(value);
        }

    private:
        float _value = 0;
    };

    /// A fresh progress that drives the bar, in place of any earlier one.
    std::shared_ptr<Progress> BindProgress();
    void SetProgress(float progress);

    /// The bar has caught up with the progress.
    bool IsAnimationDone() const;
    engine::Routine WaitForAnimationDone() const;

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override {}
    void OnLocalize(bool) override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void Update() override;

    void UnbindProgress();
    void DrawProgress();

    engine::Ref<engine::Text> _textLoading;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::RectTransform> _progressPin;
    float _progressSpeedMin = 1;  ///< Whole bars a second.
    float _progressSpeedMax = 1;

    std::shared_ptr<Progress> _progressBinding;
    float _progressSpeed = 0;
    float _targetProgress = 0;
    float _animatedProgress = 0;
};

}  // namespace game::ui
