#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/host/host.h"

namespace engine {

/// The machine itself: a window, the audio device, the wall clock, mouse, touch screen and keyboard. With no
/// size given, the window is as large as fits the display. Raises std::runtime_error when there is no display
/// or no OpenGL ES 3; with no audio device it warns, and the game is silent.
std::unique_ptr<Host> OpenRealHost(std::optional<Vec2Int> windowSize);

}  // namespace engine
