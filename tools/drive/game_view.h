#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {
class Component;
}
namespace game::gameplay {
class GameplayController;
}

/// What can be read off the running game. Nothing here changes it. Screens go by their class names.
namespace drive {

/// The run of the level that is loaded.
struct RunView {
    int score = 0;
    int coin = 0;
    float progress = 0;
    int hp = 0;
    int perfect = 0;
    int great = 0;
    int miss = 0;
    float ballX = 0;
    bool playing = false;
    double trackTime = 0;             ///< Where in the song the rig is.
    std::optional<double> musicTime;  ///< Where in it the mixer is; nothing while it is silent.
};

/// Empty before the first state.
std::string StateName();

/// Oldest first.
std::vector<std::string> OpenScreenNames();
/// Whether the screen is opening or open.
bool IsListed(std::string_view screen);
/// The newest open screen of that class, or else a page or any other component of it on an active object.
engine::Component* FindScreen(std::string_view name);
bool IsFullyOpen(std::string_view name);

/// Null unless a level is built.
game::gameplay::GameplayController* CurrentLevel();
std::optional<RunView> CurrentRun();

/// What `print` writes.
engine::Value Report();

}  // namespace drive
