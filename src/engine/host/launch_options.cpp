#include "engine/host/launch_options.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/host/application.h"
#include "engine/host/option_values.h"

namespace engine {

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool isGood =
        error == std::errc() && end == text.end() && side >= SMALLEST_SIDE && side <= LARGEST_SIDE;
    return isGood ? std::optional(side) : std::nullopt;
}

Vec2Int ParseSize(std::string_view text) {
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw DataError(
        fmt::format("--size: expected WxH, each from {} to {}, found {}", SMALLEST_SIDE, LARGEST_SIDE, text));
}

/// An empty or relative folder in the environment counts as none, as the XDG rules have it: left to SDL,
/// an empty XDG_DATA_HOME would put the data at the root of the file system, and a relative one wherever
/// the game happens to be started.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* name) {
    const char* value = SDL_getenv(name);
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
}

/// Makes what is missing for the user alone, and gives the error when that fails.
std::error_code MakeForUser(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    return {};
}

/// The game can be played without a place for its data, so these two only log that there is none.
std::filesystem::path UserDataFolder() {
    std::filesystem::path folder;
    if (const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME")) {
        folder = *dataHome / "skipstone";
    } else if (const auto home = FolderFromEnvironment("HOME")) {
        folder = *home / ".local" / "share" / "skipstone";
    } else {
        Log::Error(
            "there is no user data folder, so progress will not be kept: neither XDG_DATA_HOME nor HOME "
            "names an absolute folder");
        return {};
    }
    if (const std::error_code error = MakeForUser(folder)) {
        Log::Error("there is no user data folder, so progress will not be kept: cannot make {}: {}",
                   folder.string(), error.message());
        return {};
    }
    return folder;
}

void PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        Log::Error("cannot write to {}, so progress will not be kept: {}", folder.string(), error.message());
}

/// Holds the data folder while the program runs, so that a second copy started on it ends at once: each
/// would load the save and write its own back, and the last to write would undo what the other had
/// earned. The lock goes with the process, however that ends, and not to the programs it starts.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // A folder that could not be made has been reported, and keeps nothing to be lost.
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
        const int cause = errno;
        if (cause == EWOULDBLOCK)
            throw std::runtime_error(fmt::format(
                "{} is in use by another copy of the game; close that one first, or give this one another "
                "--data-dir",
                folder.string()));
        Log::Warning("cannot lock {}, so a second copy of the game on it would not be stopped: {}",
                     folder.string(), std::generic_category().message(cause));
    }
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock() {
        if (_descriptor >= 0) close(_descriptor);
    }

private:
    int _descriptor;
};

void AddSharedOptions(CLI::App& app, LaunchOptions& options) {
    const auto add = [&](const char* name, const char* kind, const char* help,
                         std::function<void(const std::string&)> take) {
        return app.add_option_function<std::string>(name, std::move(take), help)->option_text(kind);
    };
    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), Application::Version()));
    add("--size", "WxH", "The size of the window, such as 540x960",
        [&options](const std::string& text) { options.windowSize = ParseSize(text); });
    add("--data-dir", "DIR", "Where the save, preferences, downloads and analytics go",
        [&options](const std::string& text) { options.dataFolder = std::filesystem::absolute(text); });
    add("--assets-dir", "DIR", "The packed content; by default \"assets\" beside the program",
        [&options](const std::string& text) { options.assetsFolder = std::filesystem::absolute(text); });
    add("--settings", "FILE", "A JSON file of settings",
        [&options](const std::string& text) { options.settings = Settings::Load(text); });
}

}  // namespace

int Program::Main(int argc, const char* const* argv) const {
    const auto fail = [&](const std::exception& error, int exitCode) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return exitCode;
    };

    LaunchOptions options;
    CLI::App app(description, name);
    AddSharedOptions(app, options);
    if (addOptions) addOptions(app);
    try {
        RefuseOptionsAsValues(app, argc, argv);
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const std::runtime_error& error) {
        return fail(error, EXIT_USAGE);
    }

    try {
        if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
        std::optional<DataFolderLock> lock;
        if (!options.dataFolder.empty()) {
            PrepareDataFolder(options.dataFolder);
            lock.emplace(options.dataFolder);
        }
        return run(std::move(options));
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}

}  // namespace engine
