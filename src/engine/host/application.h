#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// The machine that the program runs on.
struct DeviceInfo {
    std::string language = "en";  ///< An ISO 639 code.
    std::string country = "US";   ///< An ISO 3166 code.
    std::string model = "Virtual device";
    std::string systemVersion = "Virtual system";
    bool isMobile = false;
};

/// The program as a whole. Everything here also works in a world that has no host. Main thread only.
class Application {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    static constexpr std::string_view NAME = "Skipstone";
    static constexpr std::string_view IDENTIFIER = "org.skipstone.game";
    /// Where every clock but the real one begins: noon on 1 January 2025.
    static constexpr UtcTime VIRTUAL_START_DATE{std::chrono::seconds(1'735'732'800)};

    /// Such as "1.0.0".
    static std::string_view Version();

    static bool IsDebugBuild();
    static const DeviceInfo& Device();

    /// For the save, preferences and downloads. When none is set: a new folder that goes with the world.
    static const std::filesystem::path& DataFolder();
    /// The read-only content that ships with the program. When none is set: "assets" beside the program.
    static const std::filesystem::path& AssetsFolder();
    /// Where the running program's file is. Needs no world.
    static std::filesystem::path ProgramFolder();

    /// The date and time. Without a host it runs with unscaled game time from VIRTUAL_START_DATE.
    static UtcTime UtcNow();
    /// The same in whole seconds since 1970.
    static int64_t UnixTime();

    /// Frames a second; zero or less for the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Opens an http or https address in the browser. Any other is refused with a warning.
    static bool OpenUrl(std::string_view url);
    static bool IsWebAddress(std::string_view url);

    /// Ends the program after this frame, by way of `OnQuit`.
    static void Quit();
    static bool IsQuitRequested();

    static bool HasFocus();
    /// The window is minimised: no steps run and nothing sounds.
    static bool IsPaused();

    // Raised between steps, after the components' callbacks of the same names.

    static Event<bool>& OnFocus();
    static Event<bool>& OnPause();
    /// The window was restored from being minimised. A mere change of focus does not count.
    static Event<>& OnForeground();
    static Event<>& OnQuit();

    // For the host and for tests.

    /// Raised for each address that `OpenUrl` accepts.
    static Event<const std::string&>& OnOpenUrl();
    static void SetDebugBuild(bool isDebug);
    static void SetDevice(DeviceInfo device);
    static void SetDataFolder(std::filesystem::path folder);
    static void SetAssetsFolder(std::filesystem::path folder);
    /// The clock runs on from here with unscaled game time. A host sets it anew every frame.
    static void SetUtcNow(UtcTime time);
    /// These tell the components and subscribers, when there is a change, and write the preferences.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();
};

inline Application::UtcTime After(Application::UtcTime time, double seconds) {
    return time + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
