#pragma once

#include <cstdint>
#include <string>

namespace zelkan::util {

/// Lengths of time and large numbers, as a player reads them.
struct StringUtil {
    /// "01:02:05".
    static std::string FormatTimeColon(int64_t totalSeconds);
    static std::string FormatTimeColon_Empty() { return "--:--:--"; }
    /// Hours and minutes from an hour on, "01:02"; minutes and seconds below that.
    static std::string FormatTimeColonShort(int64_t totalSeconds);
    /// "1h 02m", "2m 05s" or "45s".
    static std::string FormatTimeShort(int64_t totalSeconds);

    /// "1,234,567".
    static std::string FormatNumberComma(int64_t num);
    /// "1 234 567".
    static std::string FormatNumberSpace(int64_t num);

    /// One more full stop each second, from none up to `maxDots` - 1 and round again. A negative `maxDots`
    /// cycles as its size does; 0 raises `invalid_argument`.
    static std::string CycleDots(int maxDots);
};

}  // namespace zelkan::util
