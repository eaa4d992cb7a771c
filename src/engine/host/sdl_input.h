#pragma once

#include <optional>

#include "engine/host/input.h"

union SDL_Event;

namespace engine {

/// What an event of SDL means as input, if anything. `windowPoints` is the window's size in mouse units.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2Int windowPoints);

}  // namespace engine
