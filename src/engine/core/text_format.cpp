/*
 * Fills format texts such as "{0,8:F2}" with texts and numbers. FormatTextList splits the format
 * at its braces, and WriteItem reads an item's index, width and number format. ToText turns a
 * number into a Decimal, a string of digits with the place of its point, and WriteNumber picks the
 * layout by which Write rounds and prints it. Malformed formats end in Refuse.
 */
#include "engine/core/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr int DEFAULT_DECIMALS = 2;
constexpr int MAX_PRECISION = 99;
constexpr int MAX_WIDTH = 1000;
// 0.0001 has exponent -4 and stays plain; 0.00001 is written as 1E-05.
constexpr int SMALLEST_PLAIN_EXPONENT = -4;

[[noreturn]] void Refuse(std::string_view format) {
    throw FormatError(fmt::format("bad format \"{}\"", format));
}

/// The whole text as a number from `min` to `max`.
std::optional<int> ParseBetween(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool isGood = error == std::errc() && end == text.end() && value >= min && value <= max;
    return isGood ? std::optional(value) : std::nullopt;
}

/// A number as its shortest digits. Rounding these, and not the binary value, makes 2.675 into 2.68, as
/// someone who reads the number would.
struct Decimal {
    template <class Number>
    explicit Decimal(Number value) : isWhole(std::integral<Number>) {
        char buffer[32];
        if constexpr (std::integral<Number>) {
            digits.assign(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
        } else {
            digits.assign(buffer,
                          std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
        }
        isNegative = digits.starts_with('-');
        std::erase_if(digits, [](char c) { return c == '.'; });
        if (isNegative) digits.erase(0, 1);
        const size_t mark = digits.find('e');
        // A whole number counts its digits before Truncate drops the zeros: 1200 becomes "12" with
        // point 4. Otherwise the exponent is one less than the point: 123.4 is 1.234e+02, so
        // "1234" with point 3.
        point = isWhole ? Size() : std::stoi(digits.substr(mark + 1)) + 1;
        Truncate(std::min(mark, digits.size()));
        // A whole number stays plain at any length. The float 10000000 passes 7 digits and becomes
        // 1E+07, but 16777216 needs all eight of its digits and stays plain.
        plainDigits = std::max(Size(), isWhole ? point : std::same_as<Number, float> ? 7 : 15);
    }

    int Size() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    void Truncate(size_t count) {
        digits.resize(count);
        while (digits.ends_with('0')) digits.pop_back();
    }

    void Round(int decimals) {
        // The index of the first digit to go: 2.675 is "2675" with point 1, so two decimals keep 3
        // digits, and the 5 after them turns 267 into 268.
        const int kept = point + decimals;
        if (kept >= Size()) return;
        const bool isUp = DigitAt(kept) >= '5';
        // `kept` is negative for a number far below the last decimal: 0.001 at no decimals gives
        // -2, where DigitAt reads 0, and ends up empty.
        digits.resize(std::max(kept, 0));
        if (!isUp) return Truncate(digits.size());
        while (digits.ends_with('9')) digits.pop_back();
        // Either every kept digit was a 9 or none was kept: 9.99 at one decimal becomes "1" with
        // point 2, which is 10.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    bool isWhole;
    bool isNegative = false;
    std::string digits;   ///< Without zeros at either end; empty for zero.
    int point = 0;        ///< How many of the digits stand before the point.
    int plainDigits = 0;  ///< With more than these before the point, the shortest form takes an exponent.
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

std::string Write(Decimal number, const Layout& layout) {
    number.Round(layout.maxDecimals);
    // With its point left at -2, 0.001 under "F0" would print as 0.00 and not 0.
    if (number.digits.empty()) number.point = 0;

    // A negative number that rounds to zero loses its sign: -0.001 under "F2" gives 0.00.
    std::string text = number.isNegative && !number.digits.empty() ? "-" : "";
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // `left` still includes the digit just written, so a comma follows when a multiple of
        // three remains: in 1234567, at 7 and at 4.
        if (layout.isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(number.Size() - number.point, layout.minDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string WriteShortest(Decimal number) {
    const int exponent = number.point - 1;
    if (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < number.plainDigits)
        return Write(number, {.maxDecimals = MAX_PRECISION});
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, {.maxDecimals = MAX_PRECISION}), exponent);
}

// "#,##0.0#" asks for at least one whole digit, one or two decimals, and grouping. Without a
// point, `whole` is the entire picture and the min keeps substr within range. Without a '0' among
// the decimals, rfind gives npos, and adding 1 wraps it to 0.
Layout ParsePicture(std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos)
        Refuse(picture);
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .isGrouped = whole.find(',') != whole.npos};
}

std::string WriteNumber(Decimal number, std::string_view format) {
    if (format.empty() || format == "G" || format == "R") return WriteShortest(number);
    if (format.find_first_of("0#.") == 0) return Write(number, ParsePicture(format));

    const std::optional<int> precision = ParseBetween(format.substr(1), 0, MAX_PRECISION);
    if (!precision && format.size() > 1) Refuse(format);
    const int decimals = precision.value_or(DEFAULT_DECIMALS);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'F': return Write(number, {1, decimals, decimals, false});
        case 'N': return Write(number, {1, decimals, decimals, true});
        // Moving the point multiplies by 100 before any rounding, so 0.256 gives 25.60%.
        case 'P': number.point += 2; return Write(number, {1, decimals, decimals, true}) + "%";
        case 'D':
            // isWhole tells the type and not the value, so a float of 2.0 drops out of the switch
            // and is refused.
            if (number.isWhole) return Write(number, {.minWhole = std::max(precision.value_or(1), 1)});
    }
    Refuse(format);
}

/// What stands between a pair of braces; nothing when it is malformed.
std::optional<std::string> WriteItem(std::string_view item, std::span<const FormatArg> args) {
    const size_t colon = item.find(':');
    const std::string_view place = item.substr(0, colon);
    const size_t comma = place.find(',');
    // With no arguments the range runs from 0 to -1, which refuses every index.
    const auto index = ParseBetween(place.substr(0, comma), 0, static_cast<int>(args.size()) - 1);
    const auto width = comma == place.npos ? 0 : ParseBetween(place.substr(comma + 1), -MAX_WIDTH, MAX_WIDTH);
    if (!index || !width) return std::nullopt;

    const std::string text = ToText(args[*index], colon == item.npos ? "" : item.substr(colon + 1));
    // A negative width aligns left and a positive one right; longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string ToText(const FormatArg& value, std::string_view numberFormat) {
    const auto write = [&]<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return held;
        } else {
            // NaN and infinity must not reach Decimal, which expects digits and an exponent.
            if (std::isnan(held)) return "NaN";
            if (std::isinf(held)) return held > 0 ? "Infinity" : "-Infinity";
            return WriteNumber(Decimal(held), numberFormat);
        }
    };
    return std::visit(write, value._value);
}

std::string FormatTextList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (format.substr(i + 1).starts_with(c)) {
            // A doubled brace stands for a single one: "{{0}}" gives "{0}".
            text += format[++i];
        } else {
            const size_t end = format.find('}', i);
            if (c == '}' || end == format.npos) Refuse(format);
            const std::optional<std::string> item = WriteItem(format.substr(i + 1, end - i - 1), args);
            if (!item) Refuse(format);
            text += *item;
            i = end;
        }
    }
    return text;
}

}  // namespace engine
