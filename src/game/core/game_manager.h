#pragma once

#include <limits>

#include "zelkan/routine/scene_singleton.h"

namespace game {

/// Passes the engine's step, and what happens to the application, on to the game.
class GameManager : public zelkan::routine::SceneSingleton<GameManager> {
public:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    void Update() override;
    int UpdateOrder() const override { return std::numeric_limits<int>::min(); }

    bool _wasHeld = false;
};

}  // namespace game
