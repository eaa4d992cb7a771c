#pragma once

#include "engine/core/object.h"

/// What gameplay raises on the game's event bus.
namespace game::gameplay {

class JustMoveForward;

/// The track switched to another of its three visual themes.
struct ThemeChangeEvent {
    int themeIndex = 0;
};

/// The ball left the last tile of a move-forward group.
struct OnForwardEndEvent {
    engine::Ref<JustMoveForward> justMoveForward;
};

/// The ball reached "FinishJump".
struct OnEndJumpTriggerEvent {};

}  // namespace game::gameplay
