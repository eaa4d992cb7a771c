#include "game/core/game_manager.h"

#include "engine/core/time.h"
#include "engine/host/game_hold.h"
#include "engine/render/graphics.h"
#include "game/core/game.h"
#include "game/data/data_save_service.h"
#include "game/state/quit_state.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(GameManager);

// The window can lose the focus or be closed before the first step, and start-up can fail. There is nothing
// to drive or to save then.

void GameManager::Update() {
    if (!Game::IsInitialized()) return;
    // A full-screen ad stops game time, and the timed save with it, for as long as it shows; and a phone ends
    // a process under an ad as readily as one that has been sent away.
    const bool isHeld = GameHold::IsHeld();
    if (isHeld && !_wasHeld) Game::GetDataSaveService().MarkSave();
    _wasHeld = isHeld;
    Game::Update(Time::DeltaTime());
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && Game::IsInitialized()) Game::GetDataSaveService().ForceSave();
}

void GameManager::OnApplicationPause(bool isPaused) {
    // No step runs while the window is minimised, so no timed save comes until it is back. A window that had
    // already lost the focus is not told so again, and what changed since (a run that ended while the player
    // was away) would wait in memory.
    if (isPaused && Game::IsInitialized()) Game::GetDataSaveService().ForceSave();
    if (!isPaused) Graphics::DropCachedState();
}

void GameManager::OnApplicationQuit() {
    if (Game::IsInitialized()) Game::GetStateManager().Push(std::make_unique<state::QuitState>());
}

}  // namespace game
