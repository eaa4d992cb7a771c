#pragma once

#include <chrono>
#include <cstdint>

#include "engine/host/application.h"

namespace zelkan::util {

/// Timestamps: whole seconds since the beginning of 1970 in UTC.
struct DateTimeUtil {
    static constexpr std::chrono::sys_seconds UtcOrigin{};

    /// By the host's clock, to the nearest second.
    static int64_t UtcNowTimeStamp() { return DateTimeToTimeStamp(engine::Application::UtcNow()); }

    /// To the nearest second; halves go to the even one.
    template <class Duration>
    static int64_t DateTimeToTimeStamp(std::chrono::sys_time<Duration> dateTime) {
        return std::chrono::round<std::chrono::seconds>(dateTime - UtcOrigin).count();
    }

    static std::chrono::sys_seconds TimeStampToDateTimeUtc(int64_t timeStamp) {
        return UtcOrigin + std::chrono::seconds(timeStamp);
    }
};

}  // namespace zelkan::util
