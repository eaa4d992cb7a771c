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

ApplicationState& State() {
    return World::Get<ApplicationState>();
}

fs::path MakeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "skipstone-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

std::string_view Application::Version() {
    return SKIPSTONE_VERSION;
}

bool Application::IsDebugBuild() {
    return State().isDebugBuild;
}

const DeviceInfo& Application::Device() {
    return State().device;
}

const fs::path& Application::DataFolder() {
    ApplicationState& state = State();
    if (state.dataFolder.empty()) state.dataFolder = state.temporaryFolder = MakeTemporaryFolder();
    return state.dataFolder;
}

const fs::path& Application::AssetsFolder() {
    fs::path& folder = State().assetsFolder;
    if (folder.empty()) folder = ProgramFolder() / "assets";
    return folder;
}

fs::path Application::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Application::UtcTime Application::UtcNow() {
    return After(State().dateAtStart, Time::UnscaledNow());
}

int64_t Application::UnixTime() {
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    State().targetFrameRate = rate;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is no web address, and is not opened", url);
        return false;
    }
    OnOpenUrl()(std::string(url));
    return true;
}

bool Application::IsWebAddress(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

void Application::Quit() {
    State().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().isQuitRequested;
}

bool Application::HasFocus() {
    return State().hasFocus;
}

bool Application::IsPaused() {
    return State().isPaused;
}

Event<bool>& Application::OnFocus() {
    return State().onFocus;
}

Event<bool>& Application::OnPause() {
    return State().onPause;
}

Event<>& Application::OnForeground() {
    return State().onForeground;
}

Event<>& Application::OnQuit() {
    return State().onQuit;
}

Event<const std::string&>& Application::OnOpenUrl() {
    return State().onOpenUrl;
}

void Application::SetDebugBuild(bool isDebug) {
    State().isDebugBuild = isDebug;
}

void Application::SetDevice(DeviceInfo device) {
    State().device = std::move(device);
}

void Application::SetDataFolder(fs::path folder) {
    State().dataFolder = std::move(folder);
}

void Application::SetAssetsFolder(fs::path folder) {
    State().assetsFolder = std::move(folder);
}

void Application::SetUtcNow(UtcTime time) {
    State().dateAtStart = After(time, -Time::UnscaledNow());
}

void Application::NotifyFocus(bool hasFocus) {
    if (std::exchange(State().hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::Post(input::ReleaseAll{});
    SceneManager::Get().Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
    LogExceptions([&] { OnFocus()(hasFocus); });
    if (!hasFocus) Preferences::Save();
}

void Application::NotifyPause(bool isPaused) {
    if (std::exchange(State().isPaused, isPaused) == isPaused) return;
    SceneManager::Get().Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
    LogExceptions([&] { OnPause()(isPaused); });
    isPaused ? Preferences::Save() : LogExceptions(OnForeground());
}

void Application::NotifyQuit() {
    Quit();
    SceneManager::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    LogExceptions(OnQuit());
    Preferences::Flush();
}

}  // namespace engine
