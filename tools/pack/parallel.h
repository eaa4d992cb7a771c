#pragma once

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/value.h"

namespace tools::pack {

/// Calls `work` with each index of `names`, on every core. When any of the calls raise, raises one DataError
/// after the last, with a line for each that leads with its name.
template <class Work>
void ForEachInParallel(const std::vector<std::string>& names, Work work) {
    std::vector<std::string> faults(names.size());
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i; (i = next++) < names.size();) {
            try {
                work(i);
            } catch (const std::exception& error) {
                faults[i] = names[i] + ": " + error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(drain);
    workers.clear();

    std::string report;
    for (const std::string& fault : faults) {
        if (!fault.empty()) report += (report.empty() ? "" : "\n") + fault;
    }
    if (!report.empty()) throw engine::DataError(report);
}

}  // namespace tools::pack
