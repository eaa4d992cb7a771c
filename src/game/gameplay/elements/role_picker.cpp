/*
 * Draws random rows again until one is not among the remembered picks.
 */
#include "game/gameplay/elements/role_picker.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game::gameplay {

int RolePicker::Next(int rowCount) {
    // Remembering at most rowCount - 1 picks leaves a row free, so the loop ends: five rows
    // remember four.
    const auto window = static_cast<size_t>(std::clamp(rowCount - 1, 0, NO_REPEAT_WINDOW));
    while (_roleIds.size() > window) _roleIds.pop_front();
    int pick;
    do {
        pick = engine::Random::Shared().Range(0, rowCount);
    } while (std::ranges::count(_roleIds, pick) > 0);
    return _roleIds.emplace_back(pick);
}

}  // namespace game::gameplay
