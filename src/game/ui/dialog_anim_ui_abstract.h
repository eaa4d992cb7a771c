#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// A pop-up whose panel springs in with a sound, and shrinks away.
class DialogAnimUIAbstract : public GameUIBase {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnOpenAnimation(engine::Action<> done) override;
    void OnCloseAnimation(engine::Action<> done) override;

private:
    void ScalePanel(float from, float to, engine::Ease ease, engine::Action<> done);

    engine::Ref<engine::RectTransform> _animTransform;
    engine::Tween _panelTween;
};

}  // namespace game::ui
