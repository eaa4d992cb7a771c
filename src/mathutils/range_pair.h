/*
 * Describes an axis-aligned rectangle as two independent float ranges. Calls for a point split it
 * into x and y, pass each to the function for that axis, and join the two answers again. Those
 * functions forward to the Range, which does the arithmetic and keeps its own length current, so
 * the pair holds no state beyond its two ranges.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "mathutils/range.h"

namespace mathutils {

/// A rectangle made of one Range an axis, with the operations of Range for both axes and for each.
struct RangePair {
    using Vec2 = engine::Vec2;

    // Public, so they may be changed directly. Use Set, SetMin, SetMax or the shifts for that: the
    // Assign functions leave the length as it was.
    Range rangeX, rangeY;

    // The two numbers are the maxima of different axes, not the ends of one: 10 and 20 give X 0 to
    // 10 and Y 0 to 20.
    RangePair(float maxX, float maxY) : rangeX(maxX), rangeY(maxY) {}
    // The arguments go axis by axis, not corner by corner, and the ends are kept in the order
    // given.
    RangePair(float minX, float maxX, float minY, float maxY) : rangeX(minX, maxX), rangeY(minY, maxY) {}
    void InitializeRangePair(float minX, float maxX, float minY, float maxY) {
        *this = {minX, maxX, minY, maxY};
    }

    // Both axes.

    bool Contains(float x, float y) const { return ContainsX(x) && ContainsY(y); }
    bool Contains(Vec2 values) const { return Contains(values.x, values.y); }
    /// Outside on both axes, which is more than not being contained.
    bool ContainsNot(float x, float y) const { return ContainsNotX(x) && ContainsNotY(y); }
    // Not the negation of Contains: with X 0 to 10 and Y 0 to 20, the point (5, 30) fails both
    // tests, being inside on x and outside on y.
    bool ContainsNot(Vec2 values) const { return ContainsNot(values.x, values.y); }
    bool DoesBorder(float x, float y, bool requireBoth) const;
    bool DoesBorder(Vec2 values, bool requireBoth) const {
        return DoesBorder(values.x, values.y, requireBoth);
    }
    // Each axis is clamped alone, so in X 0 to 10 and Y 0 to 20 the point (15, -3) becomes (10,
    // 0).
    Vec2 Clamp(float x, float y) const { return {ClampX(x), ClampY(y)}; }
    Vec2 Clamp(Vec2 values) const { return Clamp(values.x, values.y); }
    // In X 0 to 10 and Y 0 to 20, the point (5, 5) gives (0.5, 0.25). `inverse` applies to both
    // axes.
    Vec2 ToPercent(float x, float y, bool inverse = false) const {
        return {ToPercentX(x, inverse), ToPercentY(y, inverse)};
    }
    Vec2 ToPercent(Vec2 values, bool inverse = false) const { return ToPercent(values.x, values.y, inverse); }
    Vec2 FromPercent(float percentX, float percentY, bool inverse = false) const {
        return {FromPercentX(percentX, inverse), FromPercentY(percentY, inverse)};
    }
    Vec2 FromPercent(Vec2 percents, bool inverse = false) const {
        return FromPercent(percents.x, percents.y, inverse);
    }
    // Takes two draws from the shared generator. The braces fix their order, x before y, so a
    // given seed gives the same points.
    Vec2 Random() const { return {RandomX(), RandomY()}; }
    Vec2 Average() const { return {AverageX(), AverageY()}; }
    // The extent along each axis, not a diagonal.
    Vec2 Distance() const { return {DistanceX(), DistanceY()}; }
    void Shift(float byX, float byY);
    void Shift(Vec2 by) { Shift(by.x, by.y); }
    void Shift(float by) { Shift(by, by); }
    // Moves the maxima and leaves the minima, so the rectangle changes size instead of place.
    void ShiftMax(float byX, float byY);
    void ShiftMax(Vec2 by) { ShiftMax(by.x, by.y); }
    void ShiftMax(float by) { ShiftMax(by, by); }
    /// "(RangePair: X 0 to 10, Y 0 to 20)".
    std::string ToString(bool bracket = true, bool includeLengths = false) const;

    // The x axis.

    float MinX() const { return rangeX.Min(); }
    float MaxX() const { return rangeX.Max(); }
    bool ContainsX(float x) const { return rangeX.Contains(x); }
    bool ContainsNotX(float x) const { return rangeX.ContainsNot(x); }
    bool DoesBorderX(float x) const { return rangeX.DoesBorder(x); }
    float ClampX(float x) const { return rangeX.Clamped(x); }
    float ToPercentX(float x, bool inverse = false) const { return rangeX.ToPercent(x, inverse); }
    float FromPercentX(float percentX, bool inverse = false) const {
        return rangeX.FromPercent(percentX, inverse);
    }
    float RandomX() const { return rangeX.Random(); }
    float AverageX() const { return rangeX.Average(); }
    float DistanceX() const { return rangeX.Distance(); }
    void SetX(float min, float max) { rangeX.Set(min, max); }
    void SetMinX(float min) { rangeX.SetMin(min); }
    void SetMaxX(float max) { rangeX.SetMax(max); }
    void ShiftX(float by) { rangeX.Shift(by); }
    // Changes the length too: moving the minimum of 0 to 10 by 2 leaves 2 to 10, length 8.
    void ShiftMinX(float by) { rangeX.ShiftMin(by); }
    void ShiftMaxX(float by) { rangeX.ShiftMax(by); }
    // The text is that of Range and does not name the axis.
    std::string ToStringX(bool includeLength = false) const { return rangeX.ToString(includeLength); }

    // The y axis.

    float MinY() const { return rangeY.Min(); }
    float MaxY() const { return rangeY.Max(); }
    bool ContainsY(float y) const { return rangeY.Contains(y); }
    bool ContainsNotY(float y) const { return rangeY.ContainsNot(y); }
    bool DoesBorderY(float y) const { return rangeY.DoesBorder(y); }
    float ClampY(float y) const { return rangeY.Clamped(y); }
    float ToPercentY(float y, bool inverse = false) const { return rangeY.ToPercent(y, inverse); }
    float FromPercentY(float percentY, bool inverse = false) const {
        return rangeY.FromPercent(percentY, inverse);
    }
    float RandomY() const { return rangeY.Random(); }
    float AverageY() const { return rangeY.Average(); }
    float DistanceY() const { return rangeY.Distance(); }
    void SetY(float min, float max) { rangeY.Set(min, max); }
    void SetMinY(float min) { rangeY.SetMin(min); }
    void SetMaxY(float max) { rangeY.SetMax(max); }
    void ShiftY(float by) { rangeY.Shift(by); }
    void ShiftMinY(float by) { rangeY.ShiftMin(by); }
    void ShiftMaxY(float by) { rangeY.ShiftMax(by); }
    std::string ToStringY(bool includeLength = false) const { return rangeY.ToString(includeLength); }
};

}  // namespace mathutils
