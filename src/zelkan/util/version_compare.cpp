/*
 * Compares versions part by part after padding the shorter with empty parts, which parse to 0. The
 * first pair of numbers that differs decides, and text that is no number counts as 0.
 */
#include "zelkan/util/version_compare.h"

#include "zelkan/util/parse.h"

namespace zelkan::util {

int VersionCompare::Compare(std::string_view ver1, std::string_view ver2) {
    if (ver1 == ver2) return 0;
    // Without this an empty version would split and pad to zeros and equal "0".
    if (ver1.empty()) return -1;
    if (ver2.empty()) return 1;

    auto parts1 = Split(ver1, VERSION_SPLIT_CHAR), parts2 = Split(ver2, VERSION_SPLIT_CHAR);
    const size_t count = std::max(parts1.size(), parts2.size());
    parts1.resize(count);
    parts2.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const int number1 = ParseStringToInt(parts1[i]), number2 = ParseStringToInt(parts2[i]);
        if (number1 != number2) return number1 < number2 ? -1 : 1;
    }
    return 0;
}

int VersionCompare::ParseStringToInt(std::string_view str) {
    return TryParseNumber<int>(str).value_or(0);
}

}  // namespace zelkan::util
