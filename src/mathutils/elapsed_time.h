#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// The minutes or the seconds of the time from a date until now, as a clock would show them: 90 minutes give
/// 30, and a future date gives a negative number. The date may be absent, or be a UTC text such as
/// "2024-02-29T13:05:00"; without a valid one the result is -1 and the Try forms are false.
namespace mathutils {

/// Counted in microseconds, so that every four-digit year fits.
using Date = std::chrono::sys_time<std::chrono::microseconds>;

bool TryGetTimeSince(std::optional<Date> date, bool getInMinutes, int* totalSince);
bool TryGetTimeSince(std::string_view text, bool getInMinutes, int* totalSince);

template <class Duration>
bool TryGetTimeSince(std::chrono::sys_time<Duration> date, bool getInMinutes, int* totalSince) {
    return TryGetTimeSince(std::optional(std::chrono::floor<Date::duration>(date)), getInMinutes, totalSince);
}

template <class Duration>
bool TryGetTimeSince(std::optional<std::chrono::sys_time<Duration>> date, bool getInMinutes,
                     int* totalSince) {
    return date ? TryGetTimeSince(*date, getInMinutes, totalSince)
                : TryGetTimeSince(std::nullopt, getInMinutes, totalSince);
}

bool TryGetMinutesSince(const auto& date, int* minutes) {
    return TryGetTimeSince(date, true, minutes);
}
bool TryGetSecondsSince(const auto& date, int* seconds) {
    return TryGetTimeSince(date, false, seconds);
}

int MinutesSince(const auto& date) {
    int minutes = 0;
    TryGetMinutesSince(date, &minutes);
    return minutes;
}

int SecondsSince(const auto& date) {
    int seconds = 0;
    TryGetSecondsSince(date, &seconds);
    return seconds;
}

}  // namespace mathutils
