#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

/// The gauges that the game and the floor share. Times are in milliseconds.
namespace bench {

/// On the clock that `date` reads.
inline double Now() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

/// When the program was started, which `run` notes just before, so that the loading of libraries counts.
inline const double LAUNCH_TIME = std::getenv("LAUNCHED_MS") ? std::atof(std::getenv("LAUNCHED_MS")) : Now();

/// Of all threads together.
inline double ProcessorTime() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Of the calling thread alone: for the game, the work that more rasteriser threads cannot share.
inline double ThreadProcessorTime() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1000.0 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double PeakMebibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The value that this share of the values does not exceed: 0.5 for the median, 1 for the largest.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
}

}  // namespace bench
