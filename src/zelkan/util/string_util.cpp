#include "zelkan/util/string_util.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/core/time.h"

namespace zelkan::util {

using namespace engine;

namespace {

struct Clock {
    explicit Clock(int64_t total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    int64_t hours, minutes, seconds;
};

}  // namespace

std::string StringUtil::FormatTimeColon(int64_t totalSeconds) {
    const auto [hours, minutes, seconds] = Clock(totalSeconds);
    return FormatText("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

std::string StringUtil::FormatTimeColonShort(int64_t totalSeconds) {
    const auto [hours, minutes, seconds] = Clock(totalSeconds);
    return hours > 0 ? FormatText("{0:00}:{1:00}", hours, minutes)
                     : FormatText("{0:00}:{1:00}", minutes, seconds);
}

std::string StringUtil::FormatTimeShort(int64_t totalSeconds) {
    const auto [hours, minutes, seconds] = Clock(totalSeconds);
    if (hours > 0) return FormatText("{0}h {1:00}m", hours, minutes);
    if (minutes > 0) return FormatText("{0}m {1:00}s", minutes, seconds);
    return FormatText("{0}s", seconds);
}

std::string StringUtil::FormatNumberComma(int64_t num) {
    return ToText(num, "N0");
}

std::string StringUtil::FormatNumberSpace(int64_t num) {
    std::string text = FormatNumberComma(num);
    std::ranges::replace(text, ',', ' ');
    return text;
}

std::string StringUtil::CycleDots(int maxDots) {
    if (maxDots == 0) throw std::invalid_argument("maxDots is 0");
    return std::string(static_cast<int64_t>(Time::UnscaledNow()) % maxDots, '.');
}

}  // namespace zelkan::util
