#pragma once

#include <memory>
#include <string_view>
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::ui {

/// A stand-alone metronome panel for setting an audio delay. It runs for as long as its object is active.
class RhythmCalibration : public engine::Component {
public:
    /// Seconds. Levels do not go by it, but by the delay of MusicAdjustUI.
    static constexpr std::string_view MUSIC_DELAY_KEY = "MusicDelayValue";

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Routine Metronome();
    /// Shows the line at that place, fades it out and hides it.
    engine::Routine Flash(engine::Ref<engine::Image> line, engine::Vec2 position);
    /// A copy of the guide line that is not in use.
    engine::Image& FreeMark();
    void SetDelay(float seconds);
    void ResetLines();
    void OnConfirm();
    void OnBack();

    engine::Ref<engine::Image> _bluePanel, _yellowGuideLine, _whiteAdjustLine;
    engine::Ref<engine::Text> _delayValueText;
    engine::Ref<engine::Button> _leftArrowBtn, _rightArrowBtn, _confirmBtn, _backBtn;
    std::shared_ptr<engine::AudioClip> _metronomeClip;
    float _beatInterval = 1;
    float _minDelay = -1, _maxDelay = 1, _stepValue = 0.05f;
    float _lineAnimationTime = 0.3f;

    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::Image>> _marks;
    engine::Color _lineColor;  ///< The guide line's own, which a fade starts from.
    float _currentDelay = 0;
};

}  // namespace game::ui
