#pragma once

#include <string>
#include <vector>

#include "game/state/game_state_base.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {
class LoadingUI;
}

namespace game::state {

/// Shows the loading bar, and then goes to the guide level or, once that has been completed, home.
class PrepareState : public GameStateBase {
public:
    explicit PrepareState(bool isNewPlayer);

private:
    void OnEnterState() override;
    void OnExitState() override;

    engine::Routine Preload();
    void MoveOn() const;

    zelkan::asset::AssetLoader _assetLoader;
    std::vector<std::string> _preloadAssets;
    engine::Ref<ui::LoadingUI> _loadingUI;
    bool _isNewPlayer;
};

}  // namespace game::state
