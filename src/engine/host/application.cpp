/*
 * Holds the state of the program as a whole, such as its device, folders, clock, focus and pause,
 * in one ApplicationState that is fetched from World. The host or a test fills it through the
 * setters and reports changes through the Notify methods. Those record the new state first, then
 * tell the components, then the subscribers, and write the preferences last. The clock is a start
 * date plus unscaled game time.
 */
#include "engine/host/application.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct ApplicationState {
    // Only a folder that DataFolder made itself is recorded in temporaryFolder, so one given to
    // SetDataFolder is left alone. The error code keeps a failed removal from throwing out of the
    // destructor.
    ~ApplicationState() {
        std::error_code ignored;
        if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
    }

    bool isDebugBuild = false;
    DeviceInfo device;
    fs::path dataFolder, assetsFolder, temporaryFolder;
    Application::UtcTime dateAtStart = Application::VIRTUAL_START_DATE;
    int targetFrameRate = 0;
    bool isQuitRequested = false;
    bool hasFocus = true;
    bool isPaused = false;

    Event<bool> onFocus, onPause;
    Event<> onForeground, onQuit;
    Event<const std::string&> onOpenUrl;
};

ApplicationState& TheApplication() {
    return World::Get<ApplicationState>();
}

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the chosen letters over the X's in place, so it needs a string of its own to
    // change.
    std::string name = fs::temp_directory_path() / "skipstone-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

std::string_view Application::Version() {
    return SKIPSTONE_VERSION;
}

bool Application::IsDebugBuild() {
    return TheApplication().isDebugBuild;
}

const DeviceInfo& Application::Device() {
    return TheApplication().device;
}

const fs::path& Application::DataFolder() {
    ApplicationState& state = TheApplication();
    // Made on the first call and then kept. A host has to set its own folder before anything asks,
    // or what is written until then goes to the temporary one.
    if (state.dataFolder.empty()) state.dataFolder = state.temporaryFolder = MakeTemporaryFolder();
    return state.dataFolder;
}

const fs::path& Application::AssetsFolder() {
    fs::path& folder = TheApplication().assetsFolder;
    if (folder.empty()) folder = ProgramFolder() / "assets";
    return folder;
}

fs::path Application::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Application::UtcTime Application::UtcNow() {
    // Stands still within a step, as Time does, and ignores the time scale: 90 unscaled seconds
    // after a start at 12:00:00 it is 12:01:30.
    return After(TheApplication().dateAtStart, Time::UnscaledNow());
}

int64_t Application::UnixTime() {
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

int Application::TargetFrameRate() {
    return TheApplication().targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    TheApplication().targetFrameRate = rate;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is no web address, and is not opened", url);
        return false;
    }
    // The opening itself is up to the subscribers, so true means that the address was accepted,
    // not that a browser came up.
    OnOpenUrl()(std::string(url));
    return true;
}

bool Application::IsWebAddress(std::string_view url) {
    // Taken as unsigned, or the bytes of UTF-8 letters could be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

void Application::Quit() {
    TheApplication().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return TheApplication().isQuitRequested;
}

bool Application::HasFocus() {
    return TheApplication().hasFocus;
}

bool Application::IsPaused() {
    return TheApplication().isPaused;
}

Event<bool>& Application::OnFocus() {
    return TheApplication().onFocus;
}

Event<bool>& Application::OnPause() {
    return TheApplication().onPause;
}

Event<>& Application::OnForeground() {
    return TheApplication().onForeground;
}

Event<>& Application::OnQuit() {
    return TheApplication().onQuit;
}

Event<const std::string&>& Application::OnOpenUrl() {
    return TheApplication().onOpenUrl;
}

void Application::SetDebugBuild(bool isDebug) {
    TheApplication().isDebugBuild = isDebug;
}

void Application::SetDevice(DeviceInfo device) {
    TheApplication().device = std::move(device);
}

void Application::SetDataFolder(fs::path folder) {
    TheApplication().dataFolder = std::move(folder);
}

void Application::SetAssetsFolder(fs::path folder) {
    TheApplication().assetsFolder = std::move(folder);
}

void Application::SetUtcNow(UtcTime time) {
    // Works back to the date at which unscaled time was zero, so that UtcNow gives `time` at once.
    // Setting 12:00:10 when 4 seconds have run stores 12:00:06, and a second later the clock reads
    // 12:00:11.
    TheApplication().dateAtStart = After(time, -Time::UnscaledNow());
}

void Application::NotifyFocus(bool hasFocus) {
    // The exchange stores the new state and yields the old, so a repeated report ends here, and
    // callbacks that ask HasFocus already get the new answer.
    if (std::exchange(TheApplication().hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::Post(input::ReleaseAll{});
    SceneManager::Get().Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
    LogExceptions([&] { OnFocus()(hasFocus); });
    // Comes after the callbacks, so that preferences they change on losing focus are there to be
    // saved.
    if (!hasFocus) Preferences::Save();
}

void Application::NotifyPause(bool isPaused) {
    if (std::exchange(TheApplication().isPaused, isPaused) == isPaused) return;
    SceneManager::Get().Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
    LogExceptions([&] { OnPause()(isPaused); });
    // On the way back, OnForeground follows OnPause(false). As isPaused begins as false, a first
    // report of false raises neither.
    isPaused ? Preferences::Save() : LogExceptions(OnForeground());
}

void Application::NotifyQuit() {
    // Sets the flag before the callbacks, even when the host ends the program unasked. A repeat is
    // not filtered out as in the two methods above, so a second call would tell everyone again.
    Quit();
    SceneManager::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    LogExceptions(OnQuit());
    Preferences::Flush();
}

}  // namespace engine
