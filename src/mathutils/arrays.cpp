/*
 * Looks up pairs, reverses lists and deals flat parameter lists out to entries.
 */
#include "mathutils/arrays.h"

namespace mathutils {

using namespace detail;

// The result tells a missing pair from one whose y really is -1.
bool ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue) {
    const auto match = std::ranges::find(array, queryIValue, &IntPair::x);
    Put(returnJValue, match == array.end() ? -1 : match->y);
    return match != array.end();
}

std::vector<int> Flipped(std::span<const int> array) {
    return {array.rbegin(), array.rend()};
}

std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry) {
    if (entriesNeeded < 0 || partsPerEntry < 0)
        throw std::invalid_argument("A table cannot have a negative size");
    if (entriesNeeded == 0) return {};

    // With 10 parameters, 3 entries and 4 parts, 12 are wanted, so 10 / 3 = 3 parts are unshared:
    // they use indices 0 to 8, and all entries share 9 for the last part.
    int unsharedParts = partsPerEntry;
    if (Narrow(Widen(entriesNeeded) * partsPerEntry) > paramsLength) {
        unsharedParts = paramsLength > partsPerEntry ? paramsLength / entriesNeeded : 0;
    }

    std::vector indices(entriesNeeded, std::vector<int>(partsPerEntry));
    int next = 0;
    for (int part = 0; part < partsPerEntry; ++part) {
        const bool shared = part >= unsharedParts;
        for (std::vector<int>& entry : indices) entry[part] = shared ? next : next++;
        if (shared) ++next;
    }
    return indices;
}

}  // namespace mathutils
