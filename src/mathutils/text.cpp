#include "mathutils/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "mathutils/scalar.h"

namespace mathutils {

namespace {

struct NumberFormat {
    std::string_view prefix, suffix;
    size_t wholeDigits = 1, minDecimals = 2, maxDecimals = 2;
    bool grouped = false;
};

/// "F3" or "N".
std::optional<NumberFormat> ParseLetterFormat(std::string_view text) {
    const std::string_view letters = "FfNn", count = text.substr(1);
    if (letters.find(text[0]) == letters.npos || count.size() > 2) return {};
    NumberFormat format{.grouped = text[0] == 'N' || text[0] == 'n'};
    if (std::from_chars(count.begin(), count.end(), format.minDecimals).ptr != count.end()) return {};
    format.maxDecimals = format.minDecimals;
    return format;
}

/// "#,0.0# km".
NumberFormat ParsePattern(std::string_view text) {
    const size_t firstDigit = text.find_first_of("0#");
    if (firstDigit == text.npos)
        throw std::invalid_argument(fmt::format("Unknown number format \"{}\"", text));
    const size_t begin = firstDigit > 0 && text[firstDigit - 1] == '.' ? firstDigit - 1 : firstDigit;
    const size_t end = text.find_last_of("0#") + 1;
    const size_t point = std::min(text.find('.', begin), end);
    const std::string_view whole = text.substr(begin, point - begin),
                           decimals = text.substr(point, end - point);
    const auto count = [](std::string_view part, char c) -> size_t { return std::ranges::count(part, c); };
    return {.prefix = text.substr(0, begin),
            .suffix = text.substr(end),
            .wholeDigits = count(whole, '0'),
            .minDecimals = count(decimals, '0'),
            .maxDecimals = count(decimals, '0') + count(decimals, '#'),
            .grouped = count(whole, ',') > 0};
}

/// Rounds the number as it reads (1.005), not as it is stored (1.00499...), and halves upwards.
std::string RoundedDigits(float magnitude, size_t decimals) {
    const std::string shortest = fmt::format("{}", magnitude);
    double asRead = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), asRead);
    if (IsFractional(magnitude)) asRead = std::nextafter(asRead, INFINITY);
    return fmt::format("{:#.{}f}", asRead, decimals);
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FloatText(float value, std::string_view formatText) {
    if (formatText.empty() || !std::isfinite(value)) return FloatText(value);
    const std::optional<NumberFormat> letterFormat = ParseLetterFormat(formatText);
    const NumberFormat format = letterFormat ? *letterFormat : ParsePattern(formatText);

    const std::string digits = RoundedDigits(Abs(value), format.maxDecimals);
    const size_t point = digits.find('.');
    std::string whole = digits.starts_with('0') ? "" : digits.substr(0, point);
    whole = fmt::format("{:0>{}}", whole, format.wholeDigits);
    for (size_t at = whole.size(); format.grouped && at > 3;) whole.insert(at -= 3, ",");
    std::string decimals = digits.substr(point + 1);
    while (decimals.size() > format.minDecimals && decimals.back() == '0') decimals.pop_back();

    const bool negative = value < 0 && digits.find_first_not_of("0.") != digits.npos;
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", format.prefix, whole, decimals.empty() ? "" : ".",
                       decimals, format.suffix);
}

std::string ToPriceString(float price, bool cents, bool spaced) {
    if (price == 0) return "FREE";
    const std::string gap = spaced ? " " : "";
    const std::string sign = price < 0 ? "-" + gap : "";
    if (cents && IsFractionOf1(price)) return sign + std::to_string(AbsAsInt(price * 100)) + gap + "c";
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
    if (value == 0) return "0";
    if (divider == 0) return "infinity";
    const std::string_view sign = (value < 0) != (divider < 0) ? "-" : "";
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
