#include "game/state/load_level_state.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/prefab.h"
#include "game/core/game.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/map_data.h"
#include "game/model/models.h"
#include "game/state/gameplay_state.h"
#include "game/state/home_state.h"
#include "game/ui/loading/level_loading_ui.h"

namespace game::state {

using namespace engine;

LoadLevelState::LoadLevelState(gameplay::GameplayParameters gameplayParameters)
    : _gameplayParameters(gameplayParameters),
      _assetLoader(Game::GetAssetManager().CreateAssetLoader()),
      _themeSceneLoader(Game::GetAssetManager().CreateAssetLoader()) {}

void LoadLevelState::OnEnterState() {
    engine::Graphics::ExpectScene();
    _levelLoadingUI = ui::LevelLoadingUI::Open("");
    _levelLoadingUI->onButtonCancel.Add(this, &LoadLevelState::OnButtonCancel);
    _levelLoadingUI->onButtonRetry.Add(this, &LoadLevelState::OnButtonRetry);
    StartLoad();
    PreloadThemeScene();
    RefreshUI();
}

void LoadLevelState::OnExitState() {
    _levelLoadingUI->onButtonCancel.RemoveAll(this);
    _levelLoadingUI->onButtonRetry.RemoveAll(this);
    // The level takes the screen over along with the loader. Any other way out must not leave it up.
    if (!_assetLoader.IsDisposed()) _levelLoadingUI->Close();
}

void LoadLevelState::OnUpdate(float) {
    if (IsReady()) GameplayState::Enter(std::move(_assetLoader), _gameplayParameters, *_levelLoadingUI);
    RefreshUI();
}

void LoadLevelState::StartLoad() {
    _assetRequest =
        _assetLoader.LoadAssetAsync<gameplay::MapData>(_gameplayParameters.levelConfigData->MapDataPath());
    _loadStartTime = Time::Now();
}

// The theme's scene is read and built while this screen shows, and the graphics device prepares for its
// materials, so that the level's first frames do neither.
void LoadLevelState::PreloadThemeScene() {
    std::string sceneName;
    try {
        sceneName = gameplay::GameplayController::GetThemeName(
            Game::GetModels().GetPlayerModel().GetCurrentThemeId());
    } catch (const std::runtime_error&) {
        return;  // The level says so when it starts.
    }
    _themeSceneRequest = _themeSceneLoader.LoadAssetAsync<Prefab>("Scene/" + sceneName);
}

void LoadLevelState::RefreshUI() const {
    const bool isRunning = _assetRequest && !_assetRequest->IsDone();
    _levelLoadingUI->SetButtonRetryVisible(CanRetry());
    _levelLoadingUI->SetButtonCancelVisible(HasFailed() ||
                                            (_assetRequest && SecondsLoading() > TIMEOUT_TO_SHOW_CANCEL));
    _levelLoadingUI->SetLabelLoadingVisible(isRunning || (HasSucceeded() && !IsReady()));
    _levelLoadingUI->SetLabelErrorVisible(HasFailed());
}

void LoadLevelState::OnButtonRetry() {
    if (CanRetry()) StartLoad();
}

void LoadLevelState::OnButtonCancel() {
    HomeState::Enter();
}

bool LoadLevelState::HasSucceeded() const {
    return _assetRequest && _assetRequest->GetAsset();
}

// The wait for the graphics device counts from the shortest showing, so a level that was slow to arrive goes
// on at once.
bool LoadLevelState::IsReady() const {
    const double seconds = SecondsLoading();
    return HasSucceeded() && seconds > MIN_LOADING_DISPLAY_TIME &&
           HasWaitedForWarmUp(seconds - MIN_LOADING_DISPLAY_TIME);
}

bool LoadLevelState::HasFailed() const {
    return _assetRequest && _assetRequest->IsDone() && !HasSucceeded();
}

double LoadLevelState::SecondsLoading() const {
    return Time::Now() - _loadStartTime;
}

}  // namespace game::state
