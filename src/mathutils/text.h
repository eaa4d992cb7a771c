#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, always with a decimal point and in English.
namespace mathutils {

/// Up to seven significant digits: "2", "0.3", "1E+10", "NaN".
std::string FloatText(float value);

/// Formats by a pattern of digits, where 0 is always shown, # only when needed, a comma groups thousands and
/// any text may stand around them ("0.00", "#,0.# km"), or by "F" or the grouping "N" and a count of
/// decimals. Halves round away from zero. An empty format gives the plain text; any other throws
/// std::invalid_argument.
std::string FloatText(float value, std::string_view format);

/// "FREE", "$1.50", or with `cents` "25c" for less than a dollar. `spaced` sets the signs apart: "- $ 1.50".
std::string ToPriceString(float price, bool cents = false, bool spaced = false);

/// "range: 2 to 5, length: 3"; a length of -1 is left out.
std::string ToRangeString(float rangeMin, float rangeMax, float length = -1);
std::string ToRangeString(float rangeMax);

/// A mixed fraction, not reduced: "-3 1/2". A zero divider gives "infinity".
std::string FractionStringInt(int value, int divider);

constexpr float FromNullable(std::optional<float> value, float valueIfNull) {
    return value.value_or(valueIfNull);
}
constexpr int FromNullableInt(std::optional<int> value, int valueIfNull) {
    return value.value_or(valueIfNull);
}
std::string StringFromNullable(std::optional<float> value, std::string_view valueIfNull,
                               std::string_view stringFormat = {});
std::string StringFromNullableInt(std::optional<int> value, std::string_view valueIfNull);

}  // namespace mathutils
