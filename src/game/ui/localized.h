#pragma once

#include <string>
#include <string_view>

#include "game/core/game.h"
#include "game/localization/localization_manager.h"

namespace game::ui {

/// The text of that key in the player's language.
inline std::string Localized(std::string_view key) {
    return Game::GetLocalizationManager().GetString(key);
}

/// The same with the arguments in place of {0}, {1} and so on.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return Game::GetLocalizationManager().GetStringFormat(key, args...);
}

}  // namespace game::ui
