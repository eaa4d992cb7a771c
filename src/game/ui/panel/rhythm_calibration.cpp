/*
 * Plays a click and flashes a guide line on each beat, while the arrow buttons shift a delay that
 * the white line and the label show. A pointer press leaves a fading mark at the white line, to be
 * compared with the beat. The delay is read in Awake, changed in memory and stored only by
 * OnConfirm. Activating the object starts the metronome, and deactivating it ends the routines and
 * the sound.
 */
#include "game/ui/panel/rhythm_calibration.h"

#include <algorithm>
#include "engine/core/fields.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(RhythmCalibration);

/// The part of the panel's height that the white line travels each way.
constexpr float LINE_TRAVEL = 0.4f;

void RhythmCalibration::Describe(Fields& fields) {
    fields("_bluePanel", _bluePanel);
    fields("_yellowGuideLine", _yellowGuideLine);
    fields("_whiteAdjustLine", _whiteAdjustLine);
    fields("_delayValueText", _delayValueText);
    fields("_leftArrowBtn", _leftArrowBtn);
    fields("_rightArrowBtn", _rightArrowBtn);
    fields("_confirmBtn", _confirmBtn);
    fields("_backBtn", _backBtn);
    fields("_metronomeClip", _metronomeClip);
    fields("_beatInterval", _beatInterval);
    fields("_minDelay", _minDelay);
    fields("_maxDelay", _maxDelay);
    fields("_stepValue", _stepValue);
    fields("_lineAnimationTime", _lineAnimationTime);
}

void RhythmCalibration::Awake() {
    _audioSource = Owner().AddComponent<AudioSource>();
    _audioSource->SetClip(_metronomeClip);
    // Taken before the first fade changes the alpha, because Flash scales from this colour and
    // restores it.
    _lineColor = _yellowGuideLine->GetColor();
    _currentDelay = Preferences::GetFloat(MUSIC_DELAY_KEY);
}

void RhythmCalibration::OnEnable() {
    // The arrows stop at the limits: with the default step and range, 0.98 goes to 1, not 1.03.
    _leftArrowBtn->onClick.Add(this, [this] { SetDelay(std::max(_minDelay, _currentDelay - _stepValue)); });
    _rightArrowBtn->onClick.Add(this, [this] { SetDelay(std::min(_maxDelay, _currentDelay + _stepValue)); });
    _confirmBtn->onClick.Add(this, &RhythmCalibration::OnConfirm);
    _backBtn->onClick.Add(this, &RhythmCalibration::OnBack);
    // OnDisable can cut a fade short and leave its line showing, so the lines are hidden before
    // the first beat.
    ResetLines();
    StartRoutine(Metronome());
}

void RhythmCalibration::OnDisable() {
    // OnEnable adds the handlers anew each time; left in place, they would run twice per click
    // after the next activation.
    for (const Ref<Button>& button : {_leftArrowBtn, _rightArrowBtn, _confirmBtn, _backBtn})
        button->onClick.Clear();
    StopAllRoutines();
    _audioSource->Stop();
}

void RhythmCalibration::Update() {
    // Where the press landed does not matter: the mark goes to the white line's place.
    if (Input::GetPointerDown())
        StartRoutine(Flash(FreeMark(), _whiteAdjustLine->GetRectTransform().AnchoredPosition()));
}

Routine RhythmCalibration::Metronome() {
    // The sound source is enabled only after this component is.
    const AudioSource* source = _audioSource;
    co_await WaitUntil([source] { return source->IsActiveAndEnabled(); });
    // Has no end of its own; StopAllRoutines in OnDisable stops it.
    for (;;) {
        _audioSource->Play();
        // Runs as a separate routine, so the fade does not lengthen the beat.
        StartRoutine(Flash(_yellowGuideLine, Vec2(0)));
        co_await WaitForSeconds(_beatInterval);
    }
}

Routine RhythmCalibration::Flash(Ref<Image> line, Vec2 position) {
    line->GetRectTransform().SetAnchoredPosition(position);
    line->Owner().SetActive(true);
    // With a fade of 0.3 seconds, half of the line's own alpha is left after 0.15. A fade time of
    // 0 skips the loop, and with it the division.
    for (float timer = 0; timer < _lineAnimationTime; timer += Time::DeltaTime()) {
        line->SetAlpha(_lineColor.a * (1 - timer / _lineAnimationTime));
        co_await NextFrame();
    }
    line->Owner().SetActive(false);
    // Restored after hiding, so the full colour does not flash up at the end of the fade.
    line->SetColor(_lineColor);
}

Image& RhythmCalibration::FreeMark() {
    // The active flag doubles as the mark of use, since Flash sets it and clears it at the end.
    // Two presses 0.1 seconds apart need two marks under a fade of 0.3; later presses reuse them.
    for (const Ref<Image>& mark : _marks) {
        if (!mark->Owner().IsActiveSelf()) return *mark;
    }
    return *_marks.emplace_back(
        Instantiate(_yellowGuideLine->Owner(), &_bluePanel->Owner()).GetComponent<Image>());
}

void RhythmCalibration::SetDelay(float seconds) {
    _currentDelay = seconds;
    _delayValueText->SetText(ToText(seconds * 1000, "F2"));
    const float travel = _bluePanel->GetRectTransform().Size().y * LINE_TRAVEL;
    // On a panel 500 high the travel is 200, so a delay of 0.5 with a maximum of 1 puts the line
    // at 100, and -0.5 at -100. _maxDelay must not be 0.
    _whiteAdjustLine->GetRectTransform().SetAnchoredPosition({0, travel * seconds / _maxDelay});
    _whiteAdjustLine->Owner().SetActive(true);
}

void RhythmCalibration::ResetLines() {
    _yellowGuideLine->Owner().SetActive(false);
    for (const Ref<Image>& mark : _marks) mark->Owner().SetActive(false);
    // Sets the same delay again to bring the label and the white line in step with it.
    SetDelay(_currentDelay);
}

void RhythmCalibration::OnConfirm() {
    Preferences::SetFloat(MUSIC_DELAY_KEY, _currentDelay);
    Preferences::Save();
    OnBack();
}

void RhythmCalibration::OnBack() {
    // The cleanup follows from this, in OnDisable.
    Owner().SetActive(false);
}

}  // namespace game::ui
