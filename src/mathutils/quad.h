#pragma once

#include <string>

namespace mathutils {

/// A flag with four states: true or false, and either of them normal or special.
struct Quad {
    bool boolean = false, special = false;

    constexpr Quad() = default;
    constexpr explicit Quad(bool isTrue, bool isSpecial = false) : boolean(isTrue), special(isSpecial) {}
    /// 1 and the negatives are normal true, 2 is special true, 3 special false, and the rest normal false.
    constexpr explicit Quad(int value) : Quad(value != 0 && value <= 2, value == 2 || value == 3) {}

    // One bit; a setter leaves the other alone.

    constexpr bool IsTrue() const { return boolean; }
    constexpr bool IsFalse() const { return !boolean; }
    constexpr bool IsSpecial() const { return special; }
    constexpr bool IsNormal() const { return !special; }
    constexpr void SetIsTrue(bool value) { boolean = value; }
    constexpr void SetIsFalse(bool value) { boolean = !value; }
    constexpr void SetIsSpecial(bool value) { special = value; }
    constexpr void SetIsNormal(bool value) { special = !value; }

    // One state; setting it to false gives the state with both bits flipped.

    constexpr bool IsNormalTrue() const { return boolean && !special; }
    constexpr bool IsNormalFalse() const { return !boolean && !special; }
    constexpr bool IsSpecialTrue() const { return boolean && special; }
    constexpr bool IsSpecialFalse() const { return !boolean && special; }
    constexpr void SetIsNormalTrue(bool value) { *this = Quad(value, !value); }
    constexpr void SetIsNormalFalse(bool value) { *this = Quad(!value, !value); }
    constexpr void SetIsSpecialTrue(bool value) { *this = Quad(value, value); }
    constexpr void SetIsSpecialFalse(bool value) { *this = Quad(!value, value); }

    // Either bit.

    constexpr bool HasTrue() const { return boolean || special; }
    constexpr bool HasFalse() const { return !boolean || !special; }

    // Other names for IsTrue and IsSpecial.

    constexpr bool Value() const { return IsTrue(); }
    constexpr bool Boolean() const { return IsTrue(); }
    constexpr bool Special() const { return IsSpecial(); }
    constexpr void SetValue(bool value) { SetIsTrue(value); }
    constexpr void SetBoolean(bool value) { SetIsTrue(value); }
    constexpr void SetSpecial(bool value) { SetIsSpecial(value); }

    std::string ToString() const {
        return std::string(special ? "Special " : "") + (boolean ? "True" : "False");
    }
    bool operator==(const Quad&) const = default;
};

}  // namespace mathutils
