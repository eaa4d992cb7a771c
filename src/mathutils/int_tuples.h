/*
 * Small value types that carry integer coordinates between float vectors, spans and arrays, with
 * no state beyond their public components. Comparisons with integers rest on the defaulted
 * operator== or on single components, while those with a vector first turn the integers into one.
 * The static Equals only passes its arguments on to the member overloads.
 */
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/math.h"

/// Two and three integers. Components that are not given are 0, and floats are rounded down. Equals compares
/// as many leading components as both sides have.
namespace mathutils {

struct IntPair {
    int x = 0, y = 0;

    constexpr IntPair() = default;
    constexpr explicit IntPair(int x) : x(x) {}
    constexpr IntPair(int x, int y) : x(x), y(y) {}
    // Rounds toward negative infinity: -1.5 becomes -2, where a cast would give -1. One int and
    // one float fit this and the int constructor equally well, so such a call does not compile.
    IntPair(float x, float y);
    explicit IntPair(engine::Vec2 xy) : IntPair(xy.x, xy.y) {}
    explicit IntPair(engine::Vec3 xy) : IntPair(xy.x, xy.y) {}

    static constexpr IntPair Zero() { return {0, 0}; }
    static constexpr IntPair One() { return {1, 1}; }

    // Multiplies in 64 bits and throws std::overflow_error when the result does not fit an int, as
    // with 50000 * 50000.
    int Product() const;
    engine::Vec2 ToVector() const { return {x, y}; }
    constexpr std::array<int, 2> ToArray() const { return {x, y}; }
    /// "1, 2".
    std::string ToString() const;

    // Also supplies the != that AreNotEqual uses.
    bool operator==(const IntPair&) const = default;
    bool Equals(IntPair other) const { return *this == other; }
    bool Equals(int otherX) const { return x == otherX; }
    bool Equals(int otherX, int otherY) const { return x == otherX && y == otherY; }
    // Converts the pair and not the vector, so fractions count: 1, 2 does not equal (1.5, 2),
    // though a pair built from that vector does.
    bool Equals(engine::Vec2 xy) const { return ToVector() == xy; }
    bool Equals(engine::Vec3 xy) const { return Equals(engine::Vec2(xy)); }
    static bool Equals(IntPair value, auto first, auto... rest) { return value.Equals(first, rest...); }
    static bool AreEqual(IntPair first, IntPair second) { return first == second; }
    static bool AreNotEqual(IntPair first, IntPair second) { return first != second; }
};

struct IntTrio {
    int x = 0, y = 0, z = 0;

    constexpr IntTrio() = default;
    constexpr explicit IntTrio(int x) : x(x) {}
    constexpr IntTrio(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    IntTrio(float x, float y, float z);
    explicit IntTrio(engine::Vec3 xyz) : IntTrio(xyz.x, xyz.y, xyz.z) {}
    /// The first three elements; throws std::out_of_range when there are fewer.
    explicit IntTrio(std::span<const int> xyz);

    static constexpr IntTrio Zero() { return {0, 0, 0}; }
    static constexpr IntTrio One() { return {1, 1, 1}; }

    // Throws std::overflow_error when the product does not fit an int: 1290 cubed is 2146689000
    // and fits, 1300 cubed is 2197000000 and does not.
    int Product() const;
    engine::Vec3 ToVector() const { return {x, y, z}; }
    constexpr std::array<int, 3> ToArray() const { return {x, y, z}; }
    /// "1, 2, 3".
    std::string ToString() const;

    bool operator==(const IntTrio&) const = default;
    bool Equals(IntTrio other) const { return *this == other; }
    bool Equals(int otherX) const { return x == otherX; }
    // Ignores z, so 1, 2, 9 equals 1, 2.
    bool Equals(int otherX, int otherY) const { return x == otherX && y == otherY; }
    bool Equals(int otherX, int otherY, int otherZ) const { return Equals(otherX, otherY) && z == otherZ; }
    bool Equals(engine::Vec2 xy) const { return IntPair(x, y).Equals(xy); }
    bool Equals(engine::Vec3 xyz) const { return ToVector() == xyz; }
    static bool Equals(IntTrio value, auto first, auto... rest) { return value.Equals(first, rest...); }
    static bool AreEqual(IntTrio first, IntTrio second) { return first == second; }
    static bool AreNotEqual(IntTrio first, IntTrio second) { return first != second; }
};

}  // namespace mathutils
