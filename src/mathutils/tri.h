#pragma once

#include <string>

namespace mathutils {

/// A flag with three states: False, True, and Special, which also counts as true.
struct Tri {
    bool boolean = false, special = false;

    constexpr Tri() = default;
    constexpr explicit Tri(bool isTrue, bool isSpecial = false) : boolean(isTrue), special(isSpecial) {}
    /// 2 is Special, 1 and the negatives are True, and the rest are False.
    constexpr explicit Tri(int value) : Tri(value != 0 && value <= 2, value == 2) {}

    constexpr bool IsTrue() const { return boolean; }
    constexpr bool IsFalse() const { return !boolean; }
    constexpr bool IsNormal() const { return !special; }
    constexpr bool IsNormalTrue() const { return boolean && !special; }
    constexpr bool IsSpecialTrue() const { return special; }
    constexpr bool IsNotNormalTrue() const { return !IsNormalTrue(); }
    constexpr bool IsNotSpecialTrue() const { return !IsSpecialTrue(); }

    // These choose between True and False.

    constexpr void SetIsTrue(bool value) { *this = Tri(value); }
    constexpr void SetIsFalse(bool value) { SetIsTrue(!value); }
    constexpr void SetIsNormalTrue(bool value) { SetIsTrue(value); }

    // These choose between Special and False.

    constexpr void SetIsSpecialTrue(bool value) { *this = Tri(value, value); }
    constexpr void SetIsNormal(bool value) { SetIsSpecialTrue(!value); }

    // Other names for IsTrue and IsSpecialTrue.

    constexpr bool Value() const { return IsTrue(); }
    constexpr bool Boolean() const { return IsTrue(); }
    constexpr bool Special() const { return IsSpecialTrue(); }
    constexpr void SetValue(bool value) { SetIsTrue(value); }
    constexpr void SetBoolean(bool value) { SetIsTrue(value); }
    constexpr void SetSpecial(bool value) { SetIsSpecialTrue(value); }

    std::string ToString() const { return special ? "Special" : boolean ? "True" : "False"; }
    bool operator==(const Tri&) const = default;
};

}  // namespace mathutils
