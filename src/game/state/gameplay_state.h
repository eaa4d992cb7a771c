#pragma once

#include <memory>

#include "game/gameplay/gameplay_parameters.h"
#include "game/state/game_state_base.h"
#include "zelkan/asset/asset_loader.h"

namespace zelkan::ui {
class UIBase;
}
namespace game::gameplay {
class GameplayController;
}

namespace game::state {

/// One level, from its set-up behind the loading screen, through any retries, until the player leaves it.
class GameplayState : public GameStateBase {
public:
    /// Leaves the current state for a new GameplayState. The loader is the one that holds the level's data.
    static void Enter(zelkan::asset::AssetLoader assetLoader, gameplay::GameplayParameters gameplayParameters,
                      zelkan::ui::UIBase& levelLoadingUI);

    GameplayState(zelkan::asset::AssetLoader assetLoader, gameplay::GameplayParameters gameplayParameters,
                  zelkan::ui::UIBase& levelLoadingUI);
    ~GameplayState() override;

    /// The level has been set up.
    bool IsInitialized() const { return _isInitialized; }
    gameplay::GameplayController& GetGameplayController() const { return *_gameplayController; }

private:
    void OnEnterState() override;
    void OnExitState() override;
    void OnUpdate(float dt) override;

    engine::Routine Initialize();

    const config::LevelConfigData& _level;
    engine::Ref<zelkan::ui::UIBase> _levelLoadingUI;
    std::unique_ptr<gameplay::GameplayController> _gameplayController;
    bool _isInitialized = false;
};

}  // namespace game::state
