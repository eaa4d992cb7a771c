#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

#include "engine/host/option_values.h"

namespace tools {

/// The exit status for a command line that cannot be understood.
inline constexpr int BAD_USAGE = 2;

/// Parses the command line into `app` and then runs `work`. Help and the version end it with success, a wrong
/// option, or an option where a value belongs, with CLI11's message and BAD_USAGE, and an exception with its
/// message on one line and failure.
template <class Work>
int RunCommandLine(CLI::App& app, int argc, char** argv, Work work) {
    try {
        engine::RefuseOptionsAsValues(app, argc, argv);
        app.parse(argc, argv);
        work();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : BAD_USAGE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tools
