/*
 * Decides the order of themes for a run, either by copying a valid configured list or by drawing
 * at random under rules on neighbours and on both ends.
 */
#include "game/gameplay/theme/theme_sequence.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game::gameplay {

std::vector<int> MakeThemeSequence(int count, std::span<const int> configured) {
    constexpr int LAST = THEME_COUNT - 1;
    const auto isTheme = [](int theme) { return theme >= 0 && theme <= LAST; };
    if (count > 0 && std::ssize(configured) == count && std::ranges::all_of(configured, isTheme)) {
        return {configured.begin(), configured.end()};
    }

    std::vector<int> sequence{0};
    for (int stretch = 1; stretch < count - 1; ++stretch) {
        std::vector<int> candidates;
        for (int theme = 0; theme <= LAST; ++theme) {
            // The last stretch is fixed, so the one before it must differ: a count of 3 always
            // gives 0, 1, 2. At most two of the three themes are barred, so a candidate remains.
            const bool clashesWithEnding = theme == LAST && stretch == count - 2;
            if (theme != sequence.back() && !clashesWithEnding) candidates.push_back(theme);
        }
        sequence.push_back(engine::Random::Shared().OneOf(candidates));
    }
    // A count of 1 or less yields just theme 0.
    if (count > 1) sequence.push_back(LAST);
    return sequence;
}

}  // namespace game::gameplay
