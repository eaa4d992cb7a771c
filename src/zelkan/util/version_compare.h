#pragma once

#include <string_view>

namespace zelkan::util {

/// Orders dotted versions number by number: 1.10 is above 1.9, and 1.2 equals 1.2.0.
struct VersionCompare {
    static constexpr char VERSION_SPLIT_CHAR = '.';

    /// -1, 0 or 1. An empty version is below every other.
    static int Compare(std::string_view ver1, std::string_view ver2);

    /// 0 for what is no number.
    static int ParseStringToInt(std::string_view str);
};

}  // namespace zelkan::util
