#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/names.h"

/// Text as the game's culture, en-US, writes it, from formats that are known only at run time, such as the
/// lines of a language file. For log lines and the like, use fmt.
///
///     format       1234.5 gives
///     none, G, R   1234.5         the shortest text that reads back the same; 1E+15, 1E-05 at the ends
///     F2           1234.50        so many decimals
///     N0           1,235          the same with thousands separators
///     P0           123,450%       the same of a hundred times the number
///     D5                          a whole number with at least so many digits
///     #,0.0#       1,234.5        a picture: 0 is a digit that always shows, and # one that may
///
/// Halves are rounded away from zero, and what rounds to zero has no sign.
namespace engine {

/// Raised for a format that is malformed or names an argument that is not there.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A value to be written: a number, a text, a flag ("True", "False") or an `enum class` (its name).
class FormatArg {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<const T&, std::string_view>
    FormatArg(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_enum_v<T>) {
            const std::string_view name = EnumName(value);
            _value = name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
        } else if constexpr (std::integral<T>) {
            _value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value);
        } else if constexpr (std::floating_point<T>) {
            _value = static_cast<std::conditional_t<std::same_as<T, float>, float, double>>(value);
        } else {
            _value = std::string(std::string_view(value));
        }
    }

private:
    friend std::string ToText(const FormatArg& value, std::string_view numberFormat);

    std::variant<int64_t, uint64_t, float, double, std::string> _value;
};

/// One value: `ToText(0.5f)` is "0.5" and `ToText(0.5f, "P0")` is "50%". Only a number heeds the format.
std::string ToText(const FormatArg& value, std::string_view numberFormat = {});

/// Replaces each `{index}`, `{index:numberFormat}` or `{index,width:numberFormat}` by that argument; a
/// negative width aligns it to the left. `{{` and `}}` are the braces themselves.
std::string FormatTextList(std::string_view format, std::span<const FormatArg> args);

/// `FormatText("{0} of {1:N0}", "Coins", 12000)` is "Coins of 12,000".
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatTextList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace engine
