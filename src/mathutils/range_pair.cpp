/*
 * Implements the rectangle operations that combine both axes, each axis being handled by its own
 * Range.
 */
#include "mathutils/range_pair.h"

#include <fmt/format.h>

#include "mathutils/text.h"

namespace mathutils {

bool RangePair::DoesBorder(float x, float y, bool requireBoth) const {
    // Without requireBoth one axis is enough, whatever the other coordinate is.
    return requireBoth ? DoesBorderX(x) && DoesBorderY(y) : DoesBorderX(x) || DoesBorderY(y);
}

void RangePair::Shift(float byX, float byY) {
    ShiftX(byX);
    ShiftY(byY);
}

void RangePair::ShiftMax(float byX, float byY) {
    ShiftMaxX(byX);
    ShiftMaxY(byY);
}

std::string RangePair::ToString(bool bracket, bool includeLengths) const {
    const auto axis = [includeLengths](const Range& range) {
        const std::string ends = FloatText(range.Min()) + " to " + FloatText(range.Max());
        return includeLengths ? ends + ", length: " + FloatText(range.Length()) : ends;
    };
    // Lengths bring commas of their own, so a bracketed text parts the axes by a semicolon:
    // "(RangePair: X 0 to 10, length: 10; Y 0 to 20, length: 20)".
    const char separator = bracket && includeLengths ? ';' : ',';
    const std::string text = fmt::format("RangePair: X {}{} Y {}", axis(rangeX), separator, axis(rangeY));
    return bracket ? "(" + text + ")" : text;
}

}  // namespace mathutils
