/*
 * Runs one level. Entry tags analytics with the level and starts a routine that sets up the
 * controller; updates reach the controller only once that is done. The loading screen handed in
 * stays up meanwhile, and is closed at the end of the set-up or, if the state is left earlier, on
 * exit.
 */
#include "game/state/gameplay_state.h"

#include "game/core/game.h"
#include "game/core/ui_extension.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::state {

using namespace engine;
using analytics::GameAnalytics;
using gameplay::GameplayParameters;
using zelkan::asset::AssetLoader;
using zelkan::ui::UIBase;

void GameplayState::Enter(AssetLoader assetLoader, GameplayParameters gameplayParameters,
                          UIBase& levelLoadingUI) {
    Game::GetStateManager().TransitionTo(
        std::make_unique<GameplayState>(std::move(assetLoader), gameplayParameters, levelLoadingUI));
}

// Keeps a reference to the level's row, so levelConfigData must not be null and the row must
// outlive this state.
GameplayState::GameplayState(AssetLoader assetLoader, GameplayParameters gameplayParameters,
                             UIBase& levelLoadingUI)
    : _level(*gameplayParameters.levelConfigData),
      _levelLoadingUI(levelLoadingUI),
      _gameplayController(
          std::make_unique<gameplay::GameplayController>(std::move(assetLoader), gameplayParameters)) {}

// Defined here because the header only declares GameplayController, and unique_ptr needs the whole
// type to delete it.
GameplayState::~GameplayState() = default;

void GameplayState::OnEnterState() {
    GameAnalytics::SetSuperPropertyLevel(_level.Id(), _level.MusicName());
    GameAnalytics::SetSuperPropertyContext_Level();
    StartRoutine(Initialize());
}

Routine GameplayState::Initialize() {
    co_await _gameplayController->Initialize();
    // Set before the screen closes, so the level already updates behind the closing screen and an
    // exit from here on does not close it again.
    _isInitialized = true;
    _levelLoadingUI->Close();
    co_await UIExtension::WaitForClosed(_levelLoadingUI);
}

void GameplayState::OnUpdate(float dt) {
    if (_isInitialized) _gameplayController->Update(dt);
}

void GameplayState::OnExitState() {
    if (!_isInitialized && _levelLoadingUI) _levelLoadingUI->Close();
    GameAnalytics::UnsetSuperPropertyLevel();
    _gameplayController->Dispose();
}

}  // namespace game::state
