/*
 * Turns floats, prices, ranges and fractions into text. Floats in prices, ranges and nullable
 * values go through FloatText, which settles zero, NaN and the infinities itself and leaves
 * patterns to the engine. Signs are worked out apart from the digits, so that symbols can stand
 * between them.
 */
#include "mathutils/text.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/core/text_format.h"
#include "mathutils/scalar.h"

namespace mathutils {

namespace {

/// "F3" or "N", where the digits are no pattern.
bool IsLetterFormat(std::string_view format) {
    // The format must not be empty, which FloatText checks first. The cast is needed because
    // isalpha is undefined for negative chars.
    return std::isalpha(static_cast<unsigned char>(format[0])) &&
           format.find_first_not_of("0123456789", 1) == format.npos;
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, and so loses its minus sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FloatText(float value, std::string_view format) {
    if (format.empty() || !std::isfinite(value)) return FloatText(value);
    size_t begin = format.find_first_of("0#");
    // "F0" contains a 0 but is no pattern, so finding a digit is not enough to tell.
    if (begin == format.npos || IsLetterFormat(format)) return engine::ToText(value, format);

    // The engine writes the digits, and the text around the pattern goes between them and the sign.
    if (begin > 0 && format[begin - 1] == '.') --begin;
    // One past the last digit sign: "#,0.# km" splits into "#,0.#" and " km".
    const size_t end = format.find_last_of("0#") + 1;
    std::string text = engine::ToText(value, format.substr(begin, end - begin));
    // With "~0.0 km", -2.5 becomes "-~2.5 km".
    return text.insert(text.starts_with('-') ? 1 : 0, format.substr(0, begin)).append(format.substr(end));
}

std::string ToPriceString(float price, bool cents, bool spaced) {
    if (price == 0) return "FREE";
    const std::string gap = spaced ? " " : "";
    const std::string sign = price < 0 ? "-" + gap : "";
    // -0.25 with both flags set gives "- 25 c".
    if (cents && IsFractionOf1(price)) return sign + std::to_string(AbsAsInt(price * 100)) + gap + "c";
    // The magnitude is written, since `sign` already holds the minus.
    return sign + "$" + gap + FloatText(Abs(price), "0.00");
}

std::string ToRangeString(float rangeMin, float rangeMax, float length) {
    const std::string text = fmt::format("range: {} to {}", FloatText(rangeMin), FloatText(rangeMax));
    return length == -1 ? text : text + ", length: " + FloatText(length);
}

std::string ToRangeString(float rangeMax) {
    return ToRangeString(0, rangeMax);
}

std::string FractionStringInt(int value, int divider) {
    // Tested before the divider, so 0 over 0 is "0".
    if (value == 0) return "0";
    if (divider == 0) return "infinity";
    const std::string_view sign = (value < 0) != (divider < 0) ? "-" : "";
    // Widened so that the magnitude of the lowest int fits. For -7 over 2, 7 / 2 is 3 with 1 left
    // over, which gives "-3 1/2".
    const int64_t top = std::abs(detail::Widen(value)), bottom = std::abs(detail::Widen(divider));
    if (top < bottom) return fmt::format("{}{}/{}", sign, top, bottom);
    if (top % bottom == 0) return fmt::format("{}{}", sign, top / bottom);
    return fmt::format("{}{} {}/{}", sign, top / bottom, top % bottom, bottom);
}

std::string StringFromNullable(std::optional<float> value, std::string_view valueIfNull,
                               std::string_view stringFormat) {
    return value ? FloatText(*value, stringFormat) : std::string(valueIfNull);
}

std::string StringFromNullableInt(std::optional<int> value, std::string_view valueIfNull) {
    return value ? std::to_string(*value) : std::string(valueIfNull);
}

}  // namespace mathutils
