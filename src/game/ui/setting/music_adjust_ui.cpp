/*
 * Lets the player tune the music delay by eye and ear. Opening starts a routine that plays the
 * clip again and again, and Update turns the playing position into the height of the sweeping
 * line. A tap only raises a flag, which the next Update with the clip playing uses to put the mark
 * at the line's height. The buttons go through SetDelay, which keeps number, text and node in
 * step; the value reaches the preferences when the close button calls ApplySetting.
 */
#include "game/ui/setting/music_adjust_ui.h"

#include <algorithm>
#include <cmath>
#include "engine/core/fields.h"
#include "engine/core/text_format.h"
#include "engine/host/preferences.h"
#include "engine/scene/game_object.h"
#include "game/audio/level_music_previewer.h"
#include "game/generated/i18n_script.h"
#include "game/ui/localized.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(MusicAdjustUI);

namespace {

constexpr std::string_view CLIP_NAME = "Audio_Adjustment";
constexpr float REPEAT_INTERVAL = 3;
constexpr float MAX_DELAY = 1;
constexpr float STEPS_PER_SECOND = 100;
/// Above the top, where the sweeping line waits.
constexpr float RESTING_HEIGHT = 1.2f;

// Both anchors get the same point, so the height is a fraction of the parent: 0 is its bottom, 1
// its top.
void PlaceAt(RectTransform& rect, float height) {
    rect.SetAnchors({0.5f, height}, {0.5f, height});
}

}  // namespace

void MusicAdjustUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_textTip1", _textTip1);
    fields("_textTip2", _textTip2);
    fields("_textDelay", _textDelay);
    fields("_musicPlayer", _musicPlayer);
    fields("_musicLine", _musicLine);
    fields("_anchorsLine", _anchorsLine);
    fields("_controlNode", _controlNode);
    fields("_buttonPlus", _buttonPlus);
    fields("_buttonReduce", _buttonReduce);
    fields("_buttonClose", _buttonClose);
}

float MusicAdjustUI::GetConfiguredMusicDelayTime() {
    // The clamp keeps a stored value outside the range from reaching callers.
    return std::clamp(Preferences::GetFloat(KEY_MUSIC_DELAY_TIME), -MAX_DELAY, MAX_DELAY);
}

void MusicAdjustUI::ApplySetting() {
    Preferences::SetFloat(KEY_MUSIC_DELAY_TIME, _currentDelayTime);
    Preferences::Save();
}

void MusicAdjustUI::PlayAdjustment() {
    _musicPlayer->Play(CLIP_NAME);
}

// Never ends by itself; OnCloseExtended has to stop it through _repeat. The wait counts from the
// start of the clip, not from its end.
Routine MusicAdjustUI::RepeatAdjustment() {
    for (;;) {
        PlayAdjustment();
        co_await WaitForSeconds(REPEAT_INTERVAL);
    }
}

void MusicAdjustUI::OnOpenExtended() {
    _repeat = StartRoutine(RepeatAdjustment());
    _adjustmentMusicLength = static_cast<float>(_musicPlayer->TotalSampleTime());
    _isSnap = false;
    _anchorsLine->Owner().SetActive(false);
    PlaceAt(*_musicLine, RESTING_HEIGHT);
    SetDelay(GetConfiguredMusicDelayTime());
    // Silences the song preview, which would otherwise sound over the clip.
    audio::LevelMusicPreviewer::Instance().Stop();
}

void MusicAdjustUI::OnCloseExtended() {
    _repeat.Stop();
    _musicPlayer->Stop();
}

void MusicAdjustUI::OnLocalize(bool) {
    _textTip1->SetText(Localized(I18NScript::adjust_txt_1));
    _textTip2->SetText(Localized(I18NScript::adjust_txt_2));
}

void MusicAdjustUI::OnAddListener() {
    _buttonPlus->onClick.Add(this, &MusicAdjustUI::OnButtonPlus);
    _buttonReduce->onClick.Add(this, &MusicAdjustUI::OnButtonReduce);
    _buttonClose->onClick.Add(this, &MusicAdjustUI::OnButtonClose);
}

void MusicAdjustUI::OnRemoveListener() {
    _buttonPlus->onClick.RemoveAll(this);
    _buttonReduce->onClick.RemoveAll(this);
    _buttonClose->onClick.RemoveAll(this);
}

void MusicAdjustUI::OnPointerDown(const PointerEventData&) {
    // Taps while the clip is silent are dropped, as the line then rests and has no height worth
    // marking.
    if (_musicPlayer->IsPlaying()) _isSnap = true;
}

void MusicAdjustUI::Update() {
    if (!_musicPlayer->IsPlaying()) return PlaceAt(*_musicLine, RESTING_HEIGHT);
    // A quarter of the way through the clip gives 1 - 0.25 = 0.75, so the line falls from top to
    // bottom.
    const float height = Clamp01(1 - _musicPlayer->SampleTime() / _adjustmentMusicLength);
    PlaceAt(*_musicLine, height);
    if (std::exchange(_isSnap, false)) {
        _anchorsLine->Owner().SetActive(true);
        PlaceAt(*_anchorsLine, height);
    }
}

void MusicAdjustUI::SetDelay(float seconds) {
    // Counted in whole steps, so that no rounding error builds up and zero has no sign.
    const long steps = std::lround(std::clamp(seconds, -MAX_DELAY, MAX_DELAY) * STEPS_PER_SECOND);
    _currentDelayTime = static_cast<float>(steps) / STEPS_PER_SECOND;
    _textDelay->SetText(ToText(_currentDelayTime, "F2"));
    // Maps -1..1 to 0..1: a delay of 0.30 puts the node at (0.30 + 1) / 2 = 0.65, and no delay
    // puts it halfway.
    PlaceAt(*_controlNode, (_currentDelayTime / MAX_DELAY + 1) / 2);
}

void MusicAdjustUI::OnButtonPlus() {
    // One step is 0.01 s. At 1.00 the sum of 1.01 is clamped back, so the button has no further
    // effect there.
    SetDelay(_currentDelayTime + 1 / STEPS_PER_SECOND);
}

void MusicAdjustUI::OnButtonReduce() {
    SetDelay(_currentDelayTime - 1 / STEPS_PER_SECOND);
}

void MusicAdjustUI::OnButtonClose() {
    ApplySetting();
    Close();
}

}  // namespace game::ui
