#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/host/settings.h"

namespace CLI {
class App;
}

namespace engine {

/// How the program was asked to start. The defaults suit a test.
struct LaunchOptions {
    std::optional<Vec2Int> windowSize;   ///< The host chooses when there is none.
    std::filesystem::path dataFolder;    ///< Empty for a temporary one.
    std::filesystem::path assetsFolder;  ///< Empty for "assets" beside the program.
    Settings settings;
    bool isDebugBuild = false;
    std::string startScene = "Initialization";  ///< Empty for none.
};

/// The `main` of every program that runs the engine.
struct Program {
    std::string name;
    std::string description;
    /// Declares options of its own, beside --help, --version, --size, --data-dir, --assets-dir and
    /// --settings.
    std::function<void(CLI::App&)> addOptions;
    /// Gives the exit code. The data folder is the user's, unless the command line names another.
    std::function<int(LaunchOptions)> run;

    /// Reads the command line and calls `run`. A wrong option or setting is one line on standard error and
    /// exit code 2; an exception from `run` is one line and exit code 1.
    int Main(int argc, const char* const* argv) const;
};

}  // namespace engine
