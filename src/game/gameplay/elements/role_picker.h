#pragma once

#include <deque>

namespace game::gameplay {

/// Picks rows of the role table so that the follow characters of a section differ. A pick repeats none of
/// the last eight, or, in a table of eight rows or fewer, none of the others. The characters of a game share
/// one picker.
class RolePicker {
public:
    /// A row below `rowCount`, which is at least 1.
    int Next(int rowCount);

private:
    static constexpr int NO_REPEAT_WINDOW = 8;

    std::deque<int> _roleIds;
};

}  // namespace game::gameplay
