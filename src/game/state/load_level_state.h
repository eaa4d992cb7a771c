#pragma once

#include <memory>

#include "game/gameplay/gameplay_parameters.h"
#include "game/state/game_state_base.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {
class LevelLoadingUI;
}

namespace game::state {

/// Loads a level's data behind the loading screen, which offers a way out when that is slow or fails.
class LoadLevelState : public GameStateBase {
public:
    static constexpr double TIMEOUT_TO_SHOW_CANCEL = 5;
    static constexpr double MIN_LOADING_DISPLAY_TIME = 0.8;

    explicit LoadLevelState(gameplay::GameplayParameters gameplayParameters);

private:
    void OnEnterState() override;
    void OnExitState() override;
    void OnUpdate(float dt) override;

    void StartLoad();
    void PreloadThemeScene();
    void RefreshUI() const;
    void OnButtonRetry();
    void OnButtonCancel();

    bool HasSucceeded() const;
    /// Loaded and shown for long enough.
    bool IsReady() const;
    bool HasFailed() const;
    bool CanRetry() const { return !_assetRequest || HasFailed(); }
    double SecondsLoading() const;

    gameplay::GameplayParameters _gameplayParameters;
    zelkan::asset::AssetLoader _assetLoader;
    engine::Ref<ui::LevelLoadingUI> _levelLoadingUI;
    std::shared_ptr<zelkan::asset::AssetRequest> _assetRequest;
    double _loadStartTime = 0;
    zelkan::asset::AssetLoader _themeSceneLoader;
    /// Holds the scene until the level has taken it, at the end of the step that leaves this state.
    std::shared_ptr<zelkan::asset::AssetRequest> _themeSceneRequest;
};

}  // namespace game::state
