/*
 * Runs the registered benchmarks and prints their figures as plain lines. The replaced operator
 * new adds to bench::allocations, the counter from which benchmarks take differences around the
 * work they measure.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <new>

#include "timed_game.h"

namespace {

/// One figure a line, for `report.awk`: "Name.time", in the benchmark's unit, and "Name.counter".
class FigureReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& [function, args] = std::tie(run.run_name.function_name, run.run_name.args);
            // The iteration count that the library adds to a full run name is left out here, so a
            // name reads "ScrollTheSongList/5000".
            const std::string name = args.empty() ? function : function + '/' + args;
            fmt::print("{}.time {:f}\n", name, run.GetAdjustedRealTime());
            for (const auto& [key, counter] : run.counters)
                fmt::print("{}.{} {:f}\n", name, key, counter.value);
        }
    }
};

}  // namespace

// The default array form calls this one, so arrays are counted as well.
void* operator new(size_t size) {
    ++bench::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    // The library returns how many benchmarks it ran, so a filter that matches none ends in
    // failure.
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
