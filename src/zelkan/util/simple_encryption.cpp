#include "zelkan/util/simple_encryption.h"

#include <utf8cpp/utf8.h>

#include <stdexcept>

namespace zelkan::util {

namespace {

// A key from outside ASCII can turn a letter into half of a surrogate pair, which UTF-8 has no form for. Such
// a half is written as if it were a character, so that every key gives the text back.

constexpr char32_t FIRST_HIGH_HALF = 0xD800, FIRST_LOW_HALF = 0xDC00, HALF_COUNT = 0x400;

bool IsHalf(char32_t unit, char32_t first) {
    return unit >= first && unit < first + HALF_COUNT;
}

bool StartsWithLoneHalf(std::string_view text) {
    return text.size() >= 3 && text[0] == '\xED' && (text[1] & 0xE0) == 0xA0 && (text[2] & 0xC0) == 0x80;
}

std::u16string ToUnits(std::string_view text, const std::string& name) {
    if (text.empty()) throw std::invalid_argument(name + " is null or empty");
    std::u16string units;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to16(next, invalid, std::back_inserter(units));
        next = invalid;
        if (next == text.end()) break;
        if (!StartsWithLoneHalf({next, text.end()})) throw std::invalid_argument(name + " is not UTF-8");
        units += static_cast<char16_t>(utf8::unchecked::next(next));
    }
    return units;
}

std::string FromUnits(std::u16string_view units) {
    std::string text;
    while (!units.empty()) {
        if (units.size() > 1 && IsHalf(units[0], FIRST_HIGH_HALF) && IsHalf(units[1], FIRST_LOW_HALF)) {
            utf8::unchecked::utf16to8(units.begin(), units.begin() + 2, std::back_inserter(text));
            units.remove_prefix(2);
        } else {
            utf8::unchecked::append(units[0], std::back_inserter(text));
            units.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace

std::string SimpleEncryption::XOR(std::string_view text, std::string_view key) {
    std::u16string units = ToUnits(text, "text");
    const std::u16string keyUnits = ToUnits(key, "key");
    for (size_t i = 0; i < units.size(); ++i) units[i] ^= keyUnits[i % keyUnits.size()];
    return FromUnits(units);
}

}  // namespace zelkan::util
