/*
 * Turns a hexadecimal colour into channels from 0 to 1, with alpha 1 when it is left out.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four characters means one digit per channel: "#f80" gives 15/15, 8/15 and 0. Lengths
    // such as 5 or 7 fail the next test.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hexadecimal digit, so stopping early
        // means bad text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
