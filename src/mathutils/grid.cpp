/*
 * Finds a number's place by counting the full rows before it.
 */
#include "mathutils/grid.h"

namespace mathutils {

using namespace detail;

IntPair ToGridPair(int number, int rowWidth, bool startAtZero) {
    int fullRows = 0;
    if (number > rowWidth) {
        if (rowWidth < 1) throw std::invalid_argument("A grid row must be at least 1 wide");
        // Subtracting 1 keeps a row's last number in that row: 6 at width 3 has 5 / 3 = 1 full row
        // before it.
        fullRows = (number - 1) / rowWidth;
    }
    const int shift = startAtZero ? 1 : 0;
    return {Narrow(Widen(number) - fullRows * rowWidth - shift), fullRows + 1 - shift};
}

}  // namespace mathutils
