#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "mathutils/int_tuples.h"
#include "mathutils/percent.h"

/// Helpers for arrays of any kind. Where an array may be absent it is passed by pointer.
namespace mathutils {

template <class T>
concept Array = std::ranges::random_access_range<const T> && std::ranges::sized_range<const T>;

constexpr int GetLength(const Array auto& array) {
    return detail::Narrow(int64_t{std::ranges::ssize(array)});
}
/// 0 for an absent array.
constexpr int GetLength(const Array auto* array) {
    return array ? GetLength(*array) : 0;
}

constexpr bool IndexIsWithin(int index, int arrayLength) {
    return index >= 0 && index < arrayLength;
}
constexpr bool IndexIsNotWithin(int index, int arrayLength) {
    return !IndexIsWithin(index, arrayLength);
}
constexpr bool IndexIsWithin(int index, const Array auto& array) {
    return IndexIsWithin(index, GetLength(array));
}
constexpr bool IndexIsNotWithin(int index, const Array auto& array) {
    return !IndexIsWithin(index, array);
}

// An index is neither within an absent array nor outside it.

constexpr bool IndexIsWithin(int index, const Array auto* array) {
    return array && IndexIsWithin(index, *array);
}
constexpr bool IndexIsNotWithin(int index, const Array auto* array) {
    return array && IndexIsNotWithin(index, *array);
}

namespace detail {

template <Array A>
constexpr std::ranges::range_value_t<A> At(const A& array, int index) {
    if (IndexIsNotWithin(index, array)) throw std::out_of_range("The index is outside the array");
    return std::ranges::begin(array)[index];
}

}  // namespace detail

/// Between two elements; throws std::out_of_range for an index outside the array.
constexpr auto Lerp(const Array auto& array, int firstIndex, int secondIndex, float weight) {
    return Lerp(detail::At(array, firstIndex), detail::At(array, secondIndex), weight);
}

template <Array A>
constexpr bool ArrayContains(
    const A& array, const std::equality_comparable_with<std::ranges::range_value_t<A>> auto& queryValue) {
    return std::ranges::find(array, queryValue) != std::ranges::end(array);
}
/// Looks a pair up by its x; `returnJValue` receives the y of the first match, or -1.
bool ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue = nullptr);
constexpr bool ArrayContainsNot(const Array auto& array, const auto&... query) {
    return !ArrayContains(array, query...);
}

/// A copy in reverse order.
std::vector<int> Flipped(std::span<const int> array);

/// Deals a flat list of parameters out to entries: result[entry][part] is an index into the list. The first
/// parts give each entry a parameter of its own, as far as the list goes; in the rest all entries share one.
std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry);

}  // namespace mathutils
