#pragma once

#include <span>
#include <vector>

namespace game::gameplay {

/// A track has this many looks.
inline constexpr int THEME_COUNT = 3;

/// The themes of a run's `count` stretches: `configured` when that has one valid theme for each, and
/// otherwise a random order that starts in the first theme, ends in the last and never stays in one.
std::vector<int> MakeThemeSequence(int count, std::span<const int> configured);

}  // namespace game::gameplay
