/*
 * Checks how single values become text, how a format string places its arguments, and which
 * formats are refused with a FormatError.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Lets a test pass an enum value, which is written by its name.
enum class Suit { Clubs, Hearts };

TEST(TextFormat, WritesNumbersAsTheCultureDoes) {
    // Halves round away from zero as the decimal text reads: 2.675 gives 2.68, though the nearest
    // double lies just below it. A value that rounds to zero loses its minus sign.
    const struct {
        FormatArg value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {-1200, "", "-1200"},
        {0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {0.000012, "", "1.2E-05"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {1e7f, "", "1E+07"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {999.5, "N0", "1,000"},
        {100, "N0", "100"},
        {2.675, "F2", "2.68"},
        {0.005f, "F2", "0.01"},
        {0.0009, "F2", "0.00"},
        {-0.001f, "F2", "0.00"},
        {-2.5, "F0", "-3"},
        {3, "F", "3.00"},
        {0.995f, "P0", "100%"},
        {0, "P0", "0%"},
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {1234.5, "#,0.0#", "1,234.5"},
        {42, "D4", "0042"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(TextFormat, PlacesArgumentsByPosition) {
    // Doubled braces stand for one, so {{{2}}} is a brace, the argument and a brace.
    EXPECT_EQ(FormatText("{1} {0:F1}s {1} {{{2}}}", 1.25f, "é", true), "é 1.3s é {True}");
    // A positive width pads on the left and a negative one on the right. Braces inside an argument
    // are not read as a format again.
    EXPECT_EQ(FormatText("[{0,4}|{1,-7}|{2:F2}]", 12, Suit::Hearts, std::string("{0}")),
              "[  12|Hearts |{0}]");
    EXPECT_EQ(FormatText("plain"), "plain");
}

TEST(TextFormat, RefusesBadFormats) {
    for (const char* format : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0:Q}", "{0:F999}", "{0:D2}",
                               "{0,}", "{0,99999999}", "{0:0x}"}) {
        // There is one argument, 1.5, so {1} has nothing to name, and D2 fails because the number
        // is not whole.
        EXPECT_THROW(FormatText(format, 1.5), FormatError) << format;
    }
}

}  // namespace
}  // namespace engine
