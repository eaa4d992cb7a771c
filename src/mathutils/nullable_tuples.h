/*
 * Holds integers as public optionals and answers questions about which of them are present.
 * Reading a component hides its absence behind a 0, so callers that care must ask first. In the
 * pair, the questions build on HasValueX and HasValueY, and the null-named ones are defined
 * through them; the trio tests its optionals directly.
 */
#pragma once

#include <optional>
#include <string>

/// Two and three integers, each of which may be absent and then reads as 0.
namespace mathutils {

struct IntPairNullable {
    std::optional<int> nullableX, nullableY;

    // With no arguments every component is absent. Being explicit, it keeps a bare int from
    // turning into a pair unnoticed.
    explicit IntPairNullable(std::optional<int> x = {}, std::optional<int> y = {})
        : nullableX(x), nullableY(y) {}

    // An absent x and a stored 0 look the same here; HasValueX tells them apart.
    int X() const { return nullableX.value_or(0); }
    int Y() const { return nullableY.value_or(0); }
    // Can only fill the component; to make it absent again, reset nullableX itself.
    void SetX(int x) { nullableX = x; }
    void SetY(int y) { nullableY = y; }

    bool HasValueX() const { return nullableX.has_value(); }
    bool HasValueY() const { return nullableY.has_value(); }
    bool HasNotValueX() const { return !HasValueX(); }
    bool HasNotValueY() const { return !HasValueY(); }
    bool HasAValue() const { return HasValueX() || HasValueY(); }
    // True for exactly one, because two bools differ only when one is set.
    bool HasOneValue() const { return HasValueX() != HasValueY(); }
    bool HasValues() const { return HasValueX() && HasValueY(); }
    bool HasNoValues() const { return !HasAValue(); }

    // The same questions, asked about what is missing.

    bool IsNullX() const { return HasNotValueX(); }
    bool IsNullY() const { return HasNotValueY(); }
    bool IsNotNullX() const { return HasValueX(); }
    bool IsNotNullY() const { return HasValueY(); }
    bool HasNull() const { return !HasValues(); }
    bool OneNull() const { return HasOneValue(); }
    bool IsNull() const { return HasNoValues(); }
    // Not the opposite of IsNull: this needs both values, and IsNull needs both absent. For "5,
    // NULL" both return false, and HasNull is true.
    bool IsNotNull() const { return HasValues(); }

    /// "5, NULL", or "Null" when both are absent.
    std::string ToString() const;
};

struct NIntTrio {
    std::optional<int> nullableX, nullableY, nullableZ;

    explicit NIntTrio(std::optional<int> x = {}, std::optional<int> y = {}, std::optional<int> z = {})
        : nullableX(x), nullableY(y), nullableZ(z) {}

    int X() const { return nullableX.value_or(0); }
    int Y() const { return nullableY.value_or(0); }
    int Z() const { return nullableZ.value_or(0); }
    void SetX(int x) { nullableX = x; }
    void SetY(int y) { nullableY = y; }
    void SetZ(int z) { nullableZ = z; }

    bool IsNullX() const { return !nullableX; }
    bool IsNullY() const { return !nullableY; }
    bool IsNullZ() const { return !nullableZ; }
    bool IsNull() const { return IsNullX() && IsNullY() && IsNullZ(); }
    // Also true when all three are absent, so test IsNull first to tell a partly filled trio from
    // an empty one.
    bool HasNull() const { return IsNullX() || IsNullY() || IsNullZ(); }

    /// "5, NULL, 7", or "Null" when all are absent.
    std::string ToString() const;
};

}  // namespace mathutils
