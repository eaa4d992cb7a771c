/*
 * Opens the home screen on entry and closes it on exit. Exit also stops the music preview, which
 * would otherwise play on into the next state.
 */
#include "game/state/home_state.h"

#include "game/ad/ad_manager.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/level_music_previewer.h"
#include "game/core/game.h"
#include "game/ui/home/home_ui.h"

namespace game::state {

void HomeState::Enter() {
    Game::GetStateManager().TransitionTo(std::make_unique<HomeState>());
}

void HomeState::OnEnterState() {
    analytics::GameAnalytics::SetSuperPropertyContext_Home();
    _homeUI = ui::HomeUI::Open();
    Game::GetADManager().HideBanner();
}

void HomeState::OnExitState() {
    audio::LevelMusicPreviewer::Instance().Stop();
    if (_homeUI) _homeUI->Close();
}

}  // namespace game::state
