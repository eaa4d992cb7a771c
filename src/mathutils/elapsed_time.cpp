/*
 * Gives the minutes or seconds part of the time since a date. The text form parses first and then
 * hands over to the date form, so a text that does not parse counts as an absent date.
 */
#include "mathutils/elapsed_time.h"

#include <algorithm>
#include <charconv>

#include "mathutils/number.h"

namespace mathutils {

using namespace std::chrono;

namespace {

std::optional<Date> ParseSortableDate(std::string_view text) {
    constexpr std::string_view PATTERN = "0000-00-00T00:00:00";
    // A 0 in the pattern stands for any digit. The lengths must match too, so a trailing Z or
    // fraction is refused.
    const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    if (!std::ranges::equal(text, PATTERN, fits)) return {};

    // Needs no error check, since the pattern has left only digits at these places.
    const auto field = [text](size_t at, size_t length = 2) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    const hours hour(field(11));
    const minutes minute(field(14));
    const seconds second(field(17));
    // The pattern alone would let 2023-02-29 or 24:00:00 through.
    if (!date.ok() || date.year() < 1y || hour >= 24h || minute >= 60min || second >= 60s) return {};
    return sys_days(date) + hour + minute + second;
}

}  // namespace

bool TryGetTimeSince(std::optional<Date> date, bool getInMinutes, int* totalSince) {
    if (!date) {
        detail::Put(totalSince, -1);
        return false;
    }
    const auto span = floor<Date::duration>(system_clock::now()) - *date;
    const auto total =
        getInMinutes ? duration_cast<minutes>(span).count() : duration_cast<seconds>(span).count();
    // The remainder keeps the sign of the total: -90 gives -30.
    detail::Put(totalSince, static_cast<int>(total % 60));
    return true;
}

bool TryGetTimeSince(std::string_view text, bool getInMinutes, int* totalSince) {
    return TryGetTimeSince(ParseSortableDate(text), getInMinutes, totalSince);
}

}  // namespace mathutils
