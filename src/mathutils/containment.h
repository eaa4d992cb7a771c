#pragma once

#include <optional>

#include "mathutils/number.h"

/// Is a value inside a range? "Within" includes the bounds and "between" leaves them out.
///
/// The range is a minimum and a maximum, an Interval, a maximum alone (from 0), or two optional bounds.
/// After it may come `bool* wasBelow` (on which side the value fell), `T* outsideBy` (by how much), or both.
/// Reversed bounds hold nothing, except that the forms with extra results sort them first.
namespace mathutils {

/// A bound that may be absent, and is then not tested.
template <Number T>
using OptionalBound = std::type_identity_t<std::optional<T>>;

/// 0 for a value that passed its test, otherwise its distance from the bound that it failed.
template <Number T>
constexpr T GetOutsideBy(T value, OptionalBound<T> minimum, OptionalBound<T> maximum, bool wasInside,
                         bool wasBelow) {
    if (wasInside) return 0;
    const OptionalBound<T> bound = wasBelow ? minimum : maximum;
    // Only a value that is not a number fails where there is no bound, and it is no distance from anything.
    if (!bound) return value;
    return detail::Narrow(wasBelow ? detail::Widen(*bound) - value : detail::Widen(value) - *bound);
}

namespace detail {

enum class Edges { Included, Excluded };

template <class T>
concept Bound = std::convertible_to<T, std::optional<double>>;

template <Edges edges>
constexpr bool InOrder(auto low, auto high) {
    return edges == Edges::Included ? low <= high : low < high;
}

template <Edges edges>
constexpr bool FallsBelow(auto value, auto minimum) {
    return edges == Edges::Included ? value < minimum : value <= minimum;
}

template <Edges edges>
constexpr bool Holds(Number auto value, Number auto minimum, Number auto maximum) {
    return InOrder<edges>(minimum, value) && InOrder<edges>(value, maximum);
}

template <Edges edges>
constexpr bool Holds(Number auto value, Number auto maximum) {
    return Holds<edges>(value, 0, maximum);
}

template <Edges edges>
constexpr bool Holds(Number auto value, Number auto minimum, Number auto maximum, bool* wasBelow) {
    if (maximum < minimum) return Holds<edges>(value, maximum, minimum, wasBelow);
    Put(wasBelow, FallsBelow<edges>(value, minimum));
    return Holds<edges>(value, minimum, maximum);
}

template <Edges edges, Number T>
constexpr bool Holds(T value, OptionalBound<T> minimum, OptionalBound<T> maximum, bool* wasBelow = nullptr) {
    constexpr Edges OPPOSITE = edges == Edges::Included ? Edges::Excluded : Edges::Included;
    Put(wasBelow, minimum && FallsBelow<OPPOSITE>(value, *minimum));
    return (!minimum || InOrder<OPPOSITE>(*minimum, value)) &&
           (!maximum || InOrder<OPPOSITE>(value, *maximum));
}

template <Edges edges, Number T>
constexpr bool Holds(Number auto value, Bound auto minimum, Bound auto maximum, bool* wasBelow,
                     T* outsideBy) {
    bool below = false;
    const bool inside = Holds<edges>(value, minimum, maximum, &below);
    Put(wasBelow, below);
    Put(outsideBy, GetOutsideBy<T>(value, minimum, maximum, inside, below));
    return inside;
}

template <Edges edges>
constexpr bool Holds(Number auto value, Bound auto minimum, Bound auto maximum, Number auto* outsideBy) {
    return Holds<edges>(value, minimum, maximum, nullptr, outsideBy);
}

template <Edges edges>
constexpr bool Holds(Number auto value, const Interval auto& range, auto*... results) {
    const auto [minimum, maximum] = Ends(range);
    return Holds<edges>(value, minimum, maximum, results...);
}

}  // namespace detail

/// minimum <= value <= maximum. With optional bounds the bounds are left out instead.
constexpr bool IsWithin(Number auto value, const auto&... range) {
    return detail::Holds<detail::Edges::Included>(value, range...);
}
/// minimum < value < maximum. With optional bounds the bounds are included instead.
constexpr bool IsBetween(Number auto value, const auto&... range) {
    return detail::Holds<detail::Edges::Excluded>(value, range...);
}
constexpr bool IsNotWithin(Number auto value, const auto&... range) {
    return !IsWithin(value, range...);
}
constexpr bool IsNotBetween(Number auto value, const auto&... range) {
    return !IsBetween(value, range...);
}

// From 0 to 1.

constexpr bool IsWithin01(Number auto value, bool* wasBelow = nullptr) {
    return IsWithin(value, 0, 1, wasBelow);
}
constexpr bool IsBetween01(Number auto value, bool* wasBelow = nullptr) {
    return IsBetween(value, 0, 1, wasBelow);
}
constexpr bool IsNotWithin01(Number auto value, bool* wasBelow = nullptr) {
    return !IsWithin01(value, wasBelow);
}
constexpr bool IsNotBetween01(Number auto value, bool* wasBelow = nullptr) {
    return !IsBetween01(value, wasBelow);
}

// From -1 to 1.

constexpr bool IsWithin11(Number auto value, bool* wasBelow = nullptr) {
    return IsWithin(value, -1, 1, wasBelow);
}
constexpr bool IsBetween11(Number auto value, bool* wasBelow = nullptr) {
    return IsBetween(value, -1, 1, wasBelow);
}
constexpr bool IsNotWithin11(Number auto value, bool* wasBelow = nullptr) {
    return !IsWithin11(value, wasBelow);
}
constexpr bool IsNotBetween11(Number auto value, bool* wasBelow = nullptr) {
    return !IsBetween11(value, wasBelow);
}

/// Does the value equal either bound? An absent bound equals nothing.
template <Number T>
constexpr bool DoesBorder(T value, OptionalBound<T> minimum, OptionalBound<T> maximum) {
    return value == minimum || value == maximum;
}
constexpr bool DoesBorder(Number auto value, const Interval auto& range) {
    const auto [minimum, maximum] = detail::Ends(range);
    return value == minimum || value == maximum;
}
constexpr bool DoesNotBorder(Number auto value, const auto&... range) {
    return !DoesBorder(value, range...);
}
constexpr bool DoesBorder01(int value) {
    return DoesBorder(value, 0, 1);
}
constexpr bool DoesBorder11(int value) {
    return DoesBorder(value, -1, 1);
}
constexpr bool DoesNotBorder01(int value) {
    return !DoesBorder01(value);
}
constexpr bool DoesNotBorder11(int value) {
    return !DoesBorder11(value);
}

}  // namespace mathutils
