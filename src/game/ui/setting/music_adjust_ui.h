#pragma once

#include <string_view>

#include "engine/audio/music_player.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

/// The audio-delay screen. A line sweeps down with a clip, a tap marks where it was when the beat was heard,
/// and the player moves a node to that mark.
class MusicAdjustUI : public GameUIBase, public engine::IPointerDownHandler {
public:
    static constexpr std::string_view KEY_MUSIC_DELAY_TIME = "Music_Delay_Time";

    /// The stored delay in seconds, from -1 to 1. A positive one starts the music later.
    static float GetConfiguredMusicDelayTime();

    /// Stores the delay that is shown.
    void ApplySetting();
    /// Starts the clip.
    void PlayAdjustment();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void Update() override;

    engine::Routine RepeatAdjustment();
    void SetDelay(float seconds);
    void OnButtonPlus();
    void OnButtonReduce();
    void OnButtonClose();

    engine::Ref<engine::Text> _textTip1, _textTip2, _textDelay;
    engine::Ref<engine::MusicPlayer> _musicPlayer;
    engine::Ref<engine::RectTransform> _musicLine;    ///< Sweeps with the clip.
    engine::Ref<engine::RectTransform> _anchorsLine;  ///< Marks the last tap.
    engine::Ref<engine::RectTransform> _controlNode;  ///< Shows the delay.
    engine::Ref<engine::Button> _buttonPlus, _buttonReduce, _buttonClose;

    engine::RoutineHandle _repeat;
    float _currentDelayTime = 0;
    float _adjustmentMusicLength = 0;  ///< In samples.
    bool _isSnap = false;              ///< A tap waits to be marked.
};

}  // namespace game::ui
