#pragma once

#include <string_view>

namespace game {

struct SceneNameConstant {
    static constexpr std::string_view INITIALIZE = "Initialization";  ///< Where the program starts.
    static constexpr std::string_view UI = "UI";                      ///< Holds every screen.
};

}  // namespace game
