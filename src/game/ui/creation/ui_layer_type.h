#pragma once

namespace game::ui {

/// The layers on which screens are stacked, from the bottom up.
enum class UILayerType { VeryLow, Low, Standard, High, Highest, Banner, Tutorial1, Tutorial2 };

}  // namespace game::ui
