/*
 * Scales a dialog's panel on open and close. Both hooks go through ScalePanel, which passes `done`
 * to the tween to be called on completion.
 */
#include "game/ui/dialog_anim_ui_abstract.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "game/audio/audio_play_util.h"
#include "game/generated/asset_script.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr float SMALL_SCALE = 0.5f;
constexpr float DURATION = 0.11f;

}  // namespace

void DialogAnimUIAbstract::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_animTransform", _animTransform);
}

void DialogAnimUIAbstract::OnOpenAnimation(Action<> done) {
    audio::AudioPlayUtil::PlaySFX(AssetScript::Asset::Audio_SFX_Dialog_yaml);
    ScalePanel(SMALL_SCALE, 1, Ease::OutBack, std::move(done));
}

void DialogAnimUIAbstract::OnCloseAnimation(Action<> done) {
    ScalePanel(1, SMALL_SCALE, Ease::Linear, std::move(done));
}

void DialogAnimUIAbstract::ScalePanel(float from, float to, Ease ease, Action<> done) {
    GameObject& panel = _animTransform->Owner();
    // A close may come while the panel is still springing in; without this, two tweens would set
    // the same scale.
    _panelTween.Kill();
    // The start scale is set outright, so a close starts from full size even then.
    panel.SetLocalScale({from, from, 1});
    _panelTween = TweenScale(panel, {to, to, 1}, DURATION).SetEase(ease).OnComplete(std::move(done));
}

}  // namespace game::ui
