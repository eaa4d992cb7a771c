/*
 * Runs one chosen reader against a stream of damaged inputs, or against a single file to replay.
 * The undamaged samples must pass first; then each input is written to disk, tried and, if
 * accepted, handed back to the mutator as a starting point for more. Refusals are normal, while an
 * exception ends the run with exit code 1. That or a crash leaves the input's file behind.
 */
#include <sys/time.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>

#include "engine/core/file.h"
#include "fuzz/mutator.h"
#include "fuzz/reader.h"

namespace fuzz {
namespace {

// Holds a function instead of a reader, so that only the chosen reader is built.
struct Target {
    std::unique_ptr<Reader> (*make)();
    /// Of the accepted inputs, one in this many is played, so that reading and playing both get their time.
    size_t playEvery;
};

const std::map<std::string, Target> TARGETS = {
    {"save", {MakeSaveReader, 200}},          {"preferences", {MakePreferencesReader, 1000}},
    {"settings", {MakeSettingsReader, 1000}}, {"bundle", {MakeBundleReader, 1}},
    {"level", {MakeLevelReader, 20}},         {"language", {MakeLanguageReader, 5}},
    {"console", {MakeConsoleReader, 5}}};

struct Options {
    std::string reader;
    uint64_t seed = 1;
    size_t runs = 1000;
    double seconds = 0;
    std::string replay;
};

/// An input that takes more processor time than this is a hang, and a signal ends the program.
void RestartWatchdog() {
    // The interval stays zero, so the timer fires once, and every new input replaces it. It counts
    // the processor time of the program's own code, so sleeping does not use it up.
    const itimerval limit{.it_value = {.tv_sec = 60}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

bool Try(Reader& reader, const std::string& input, bool shouldPlay) {
    RestartWatchdog();
    if (!reader.Read(input)) return false;
    if (shouldPlay) {
        support::LogCapture log;
        reader.Play();
        const std::vector<std::string> errors = log.TakeErrors();
        // The arguments are evaluated even when the check holds, so front() needs its own guard
        // against an empty list.
        Require(errors.empty(), fmt::format("what is accepted plays without an error: {:.500}",
                                            errors.empty() ? "" : errors.front()));
    }
    // Back to the state main sets up, after the capture above has gone out of scope.
    engine::Log::SetEnabled(false);
    return true;
}

void Fuzz(Reader& reader, const Options& options) {
    const std::vector<std::string> samples = reader.Samples();
    for (const std::string& sample : samples) Require(Try(reader, sample, false), "a sample is accepted");

    // Written beforehand, so that it is there however the program ends.
    const std::string evidence = fmt::format("fuzz-{}-{}.input", options.reader, options.seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
    const size_t playEvery = TARGETS.at(options.reader).playEvery;
    Mutator mutator(samples, options.seed);
    size_t runs = 0;
    size_t accepted = 0;
    // A time limit above zero takes the place of the number of runs.
    for (; options.seconds > 0 ? std::chrono::steady_clock::now() < end : runs < options.runs; ++runs) {
        std::string input = mutator.Next();
        // The temporary stream closes at the end of this statement, so the whole input is on disk
        // before the reader sees it.
        std::ofstream(evidence, std::ios::binary) << input;
        // The count changes only on acceptance, so the choice to play carries over refused inputs.
        // With playEvery at 20, the 1st, 21st and 41st accepted inputs are played, and the
        // summary's rounding up gives (41 + 19) / 20 = 3.
        const bool isAccepted = Try(reader, input, accepted % playEvery == 0);
        std::filesystem::remove(evidence);
        accepted += isAccepted;
        if (isAccepted) mutator.Keep(std::move(input));
    }
    fmt::print("{}: {} inputs, {} accepted, {} played, {:.0f} s of processor time\n", options.reader, runs,
               accepted, (accepted + playEvery - 1) / playEvery,
               static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
    fuzz::Options options;
    CLI::App app(
        "Feeds damaged inputs to one of the game's readers. One that breaks it is left behind as "
        "fuzz-<reader>-<seed>.input.");
    app.add_option("reader", options.reader)->required()->check(CLI::IsMember(fuzz::TARGETS));
    app.add_option("--seed", options.seed, "The same seed gives the same inputs");
    app.add_option("--runs", options.runs, "How many inputs to try");
    app.add_option("--seconds", options.seconds, "How long to go on, in place of --runs");
    app.add_option("--replay", options.replay, "Read and play only this file")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        engine::Log::SetEnabled(false);
        // Inside the try block, so that a game that fails to start is reported like any other
        // failure.
        const auto reader = fuzz::TARGETS.at(options.reader).make();
        if (options.replay.empty()) {
            fuzz::Fuzz(*reader, options);
        } else {
            // A refused file is a valid outcome too and also exits with 0.
            std::puts(fuzz::Try(*reader, engine::ReadFile(options.replay), true) ? "accepted" : "refused");
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", options.reader, error.what());
        return 1;
    }
}
