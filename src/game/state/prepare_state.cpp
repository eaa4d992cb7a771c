/*
 * Fills a loading bar while assets load, waits for the graphics warm-up, and then chooses the next
 * state. Preload does this as a routine started on entry, and ends by closing the bar and calling
 * MoveOn.
 */
#include "game/state/prepare_state.h"

#include "engine/core/time.h"
#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "game/state/home_state.h"
#include "game/ui/loading/loading_ui.h"
#include "zelkan/ui/ui_manager.h"

namespace game::state {

using namespace engine;
using EnterLevelType = analytics::GameAnalytics::Level::EnterLevelType;

PrepareState::PrepareState(bool isNewPlayer)
    : _assetLoader(Game::GetAssetManager().CreateAssetLoader()), _isNewPlayer(isNewPlayer) {}

void PrepareState::OnEnterState() {
    StartRoutine(Preload());
}

// Left before the bar is through, as for a level asked for from the console, it must not stay up.
void PrepareState::OnExitState() {
    if (_loadingUI) _loadingUI->Close();
}

Routine PrepareState::Preload() {
    _loadingUI = Game::GetUIManager().Open<ui::LoadingUI>();
    const auto progress = _loadingUI->BindProgress();
    for (size_t i = 0; i < _preloadAssets.size(); ++i) {
        // The share finished before this asset: four assets show 0, 0.25, 0.5 and 0.75, and the
        // line after the loop sets 1. An empty list goes straight to 1.
        progress->Set(static_cast<float>(i) / _preloadAssets.size());
        const auto request = _assetLoader.LoadAssetAsync<Asset>(_preloadAssets[i]);
        // Assets load one at a time, so the bar moves only as each one finishes.
        co_await request;
    }
    progress->Set(1);
    co_await _loadingUI->WaitForAnimationDone();
    // Counted from the end of the bar's animation, so time spent loading does not use up the
    // warm-up wait.
    const double waitedFrom = Time::UnscaledNow();
    co_await WaitUntil([&waitedFrom] { return HasWaitedForWarmUp(Time::UnscaledNow() - waitedFrom); });
    _loadingUI->Close();
    MoveOn();
}

void PrepareState::MoveOn() const {
    model::Models& models = Game::GetModels();
    if (!_isNewPlayer) models.GetADModel().TryShowSplash(ad::ADAnalytics::Splash::Type::AdSplashLogin);

    const int guideLevelId = config::ConfigSimpleAccessor::GetGameConfig().GuideLevelId();
    // EnterLevel runs only while the guide is due. If it refuses the level, home is entered
    // instead, so the player is not left here.
    if (!models.GetMainLevelModel().IsGuideLevel() ||
        !GameplayEntryUtil::EnterLevel(guideLevelId, EnterLevelType::Guide))
        HomeState::Enter();
}

}  // namespace game::state
