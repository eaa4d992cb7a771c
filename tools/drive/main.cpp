/*
 * Plays a script of one command a line, from a file or standard input, against a single Driver.
 * The program gets two callbacks: one declares the options, the other completes the launch options
 * and picks the input for Play. Reports go to standard output as JSON and silenced warnings and
 * errors to standard error, so the two can be read apart.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/log.h"
#include "engine/core/names.h"

namespace {

using namespace drive;

/// Outside a debug build the game silences its log, but whoever drives it wants to hear of trouble.
void ShowSilencedTrouble(engine::LogLevel level, std::string_view message) {
    if (!engine::Log::IsEnabled() && level != engine::LogLevel::Info)
        fmt::print(stderr, "{}: {}\n", engine::EnumName(level), message);
}

int Play(const DriverOptions& options, std::istream& lines) {
    // Added before the driver exists, so that trouble during its construction is heard too.
    engine::Log::OnMessage().Add(ShowSilencedTrouble);
    Driver driver(options);
    // The flush in endl lets a program at the other end of a pipe read each report before it sends
    // the next command.
    Script script(driver, [](const engine::Value& report) { std::cout << report.ToJson() << std::endl; });
    try {
        for (std::string line; std::getline(lines, line);) script.RunLine(line);
    } catch (const DriveError&) {
        // A failed command still ends the game as a player would; the error then goes on to the
        // caller.
        driver.Quit();
        throw;
    }
    driver.Quit();
    return EXIT_SUCCESS;
}

int PlayFile(const DriverOptions& options, const std::string& path) {
    std::ifstream file(path);
    // On some platforms a directory opens like a file and yields no lines, which would pass for an
    // empty script.
    if (!file || std::filesystem::is_directory(path)) throw DriveError("cannot read the script {}", path);
    return Play(options, file);
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    bool isDebug = false;
    std::string script;

    const auto addOptions = [&](CLI::App& app) {
        app.add_option("--seed", options.seed, "The seed of everything that is random")->option_text("N");
        app.add_flag("--debug", isDebug, "Run as a debug build does, with its console");
        app.add_flag("--realtime", options.isRealtime, "Use the real clock, drawing and audio device");
        app.add_option("SCRIPT", script, "One command a line; by default standard input");
    };
    const auto run = [&](engine::LaunchOptions launch) {
        options.launch = std::move(launch);
        // Has to follow the move, which replaces all of the launch options.
        options.launch.isDebugBuild = isDebug;
        return script.empty() || script == "-" ? Play(options, std::cin) : PlayFile(options, script);
    };
    const engine::Program program{.name = "skipstone-drive",
                                  .description = "Plays the game from a script, with pointer and keys.",
                                  .addOptions = addOptions,
                                  .run = run};
    return program.Main(argc, argv);
}
