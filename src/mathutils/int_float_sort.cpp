/*
 * Keeps floats in order by inserting each one as it arrives, paired with its arrival number.
 * Adding 3, 1 and 2 leaves the arrivals 1, 2, 0.
 */
#include "mathutils/int_float_sort.h"

#include "mathutils/text.h"

namespace mathutils {

std::string IntFloat::ToString() const {
    return std::to_string(intValue) + ", " + FloatText(floatValue);
}

// Makes room for exactly these values, so a further Add throws until Clear is called.
IntFloatSort::IntFloatSort(std::span<const float> orderedFloatValues)
    : _sortedArray(orderedFloatValues.size()) {
    for (float value : orderedFloatValues) Add(value);
}

void IntFloatSort::Add(float nextFloat) {
    const int arrival = _lastIndex + 1;
    // This throws before _lastIndex moves, so a failed Add leaves the stored values as they were.
    _sortedArray.at(arrival) = {arrival, nextFloat};
    _lastIndex = arrival;
    // Only a strictly larger neighbour gives way, which keeps equal values in order of arrival.
    for (int i = arrival; i > 0 && _sortedArray[i - 1].floatValue > nextFloat; --i) {
        std::swap(_sortedArray[i - 1], _sortedArray[i]);
    }
}

std::vector<int> IntFloatSort::GetAsArray() const {
    std::vector<int> arrivals;
    for (const IntFloat& element : SortedArray()) arrivals.push_back(element.intValue);
    return arrivals;
}

std::string IntFloatSort::ToString(std::string_view elementSpacer) const {
    if (IsEmpty()) return "Null";
    std::string text = _sortedArray[0].ToString();
    for (const IntFloat& element : SortedArray().subspan(1))
        text.append(elementSpacer).append(element.ToString());
    return text;
}

}  // namespace mathutils
