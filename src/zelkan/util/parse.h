#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkan::util {

/// Without the white space at either end.
constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

/// The pieces between the separators, empty ones too.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t begin = 0; begin <= text.size(); begin += pieces.back().size() + 1)
        pieces.push_back(text.substr(begin, text.find(separator, begin) - begin));
    return pieces;
}

/// Only the letters of ASCII have a case here.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// A number within the range of its type, with an optional sign and white space around it. One that need not
/// be whole may also have thousands separators and an exponent.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    std::string digits(text);
    if constexpr (std::floating_point<Number>) {
        const auto whole = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
        if (!digits.starts_with(',')) digits.erase(std::remove(digits.begin(), whole, ','), whole);
    }
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace zelkan::util
