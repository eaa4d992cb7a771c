/*
 * Drives the world from the host's time. The constructor sets up the globals, the assets and the
 * start scene; after that each frame waits, takes events, and either advances and draws or, when
 * paused, holds the sound. The game clock turns the host's frame length and audio clock into game
 * seconds, and the mixer is given a limit that it may run up to. Failures and quit requests are
 * dealt with at the end of the frame.
 */
#include "engine/host/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_mixer.h"
#include "engine/bundle/background_loads.h"
#include "engine/bundle/shipped_assets.h"
#include "engine/core/file.h"
#include "engine/core/random.h"
#include "engine/host/fatal_error.h"
#include "engine/host/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

/// Keeps rounding from making one step more of a frame that is a whole number of them.
constexpr double ROUNDING = 1e-9;

std::shared_ptr<AssetSource> OpenShippedAssets() {
    const std::filesystem::path& folder = Application::AssetsFolder();
    if (!ShippedAssets::IsContentFolder(folder))
        throw std::runtime_error("there is no packed content in " + folder.string());
    return std::make_shared<ShippedAssets>(folder);
}

void LoadStartScene(const std::string& name) {
    const auto scene = World::Assets().Load<Prefab>("Scene/" + name);
    if (!scene) throw std::runtime_error("the content has no scene " + name);
    SceneManager::Get().LoadScene(scene, LoadSceneMode::Single);
}

}  // namespace

FrameLoop::FrameLoop(Host& host, const LaunchOptions& options, std::shared_ptr<AssetSource> assets)
    : _host(host) {
    Configure(options);
    // Comes after `Configure`, which sets the folder that `OpenShippedAssets` reads. Assets that
    // are passed in skip the check for packed content.
    World::SetAssets(assets ? std::move(assets) : OpenShippedAssets());
    if (_host.ShowsFrames()) {
        if (const auto icon = World::Assets().Load<Texture>("Resources/Icon"))
            _host.SetIcon(icon->ToBitmap());
    }
    _host.PumpEvents();
    if (!options.startScene.empty()) LoadStartScene(options.startScene);
    // Leaves the mixer room for the first frame, before any `Advance` has set a limit.
    _host.Mixer()->AllowUntil(GameClock::LONGEST_FRAME);
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::RunFrame() {
    if (_hasQuit) return false;
    const double frameSeconds = _host.WaitForFrame(Application::TargetFrameRate());
    _hostTime += frameSeconds;
    _host.PumpEvents();

    if (Application::IsPaused()) {
        HoldSound();
        // No steps run while paused, but the date still follows the host.
        Application::SetUtcNow(_host.UtcNow());
    } else {
        Advance(frameSeconds);
        if (_host.ShowsFrames()) {
            if (_graphics) _graphics->WarmUp();
            Draw();
            _host.Present();
        }
    }
    // Comes before the quit request, so a reported failure leaves by its exception without
    // `NotifyQuit`.
    FatalError::RaiseIfReported();
    if (Application::IsQuitRequested()) Quit();
    return !_hasQuit;
}

bool FrameLoop::RunFor(double seconds) {
    // Whole frames only, so the last may run past the end: 2 s at 1/60 s a frame takes 120 frames,
    // and 0.02 s takes two.
    const double end = _hostTime + seconds - ROUNDING;
    while (_hostTime < end && !_hasQuit) RunFrame();
    return !_hasQuit;
}

void FrameLoop::Run() {
    while (!_hasQuit) RunFrame();
}

void FrameLoop::Quit() {
    // The flag is set before anything else, so a second call, even one made while the game is
    // being told, does nothing.
    if (std::exchange(_hasQuit, true)) return;
    HoldSound();
    Application::NotifyQuit();
}

void FrameLoop::SaveScreenshot(const std::filesystem::path& file) {
    // Draws for itself, which also makes the graphics on a host that shows no frames.
    Draw();
    WriteFileAtomically(std::filesystem::absolute(file), _graphics->ReadFrame().ToPng());
}

void FrameLoop::Configure(const LaunchOptions& options) {
    Application::SetDebugBuild(options.isDebugBuild);
    Application::SetDataFolder(options.dataFolder);
    Application::SetAssetsFolder(options.assetsFolder);
    Settings::Get() = options.settings;
    Screen::SetWindowSize(options.windowSize.value_or(Screen::DEFAULT_SIZE));

    Application::SetDevice(_host.Device());
    Application::SetUtcNow(_host.UtcNow());
    Application::OnOpenUrl().Add([this](const std::string& url) { _host.OpenUrl(url); });
    Haptics::OnRumble().Add([this](Rumble rumble) { _host.Play(rumble); });
    Random::Shared().Seed(_host.RandomSeed());
    AudioSystem::Get().SetMixer(_host.Mixer());
    // A frame that someone is watching must not wait for a load.
    BackgroundLoads::Get().SetLockstep(!_host.ShowsFrames());
}

void FrameLoop::Advance(double frameSeconds) {
    // Forgets the last hold, so that the next one is measured from where the sound is by then.
    _heldAt.reset();
    const double audioClock = _host.AudioClock();
    const double seconds = _clock.Advance(frameSeconds, audioClock);
    // One longest frame ahead is the most that the next frame can add, so sound does not run dry
    // before the limit is moved again.
    _host.Mixer()->AllowUntil(_clock.Now() + GameClock::LONGEST_FRAME);
    AudioSystem::Get().SetDeviceClock(audioClock);
    // The host's date is that of the frame's end; less the game seconds, it is that of the
    // beginning, where the steps start.
    Application::SetUtcNow(After(_host.UtcNow(), -seconds));

    // Rounded up, so that no step is longer than 0.02 s: a frame of 0.05 s gives 2.5 and so 3
    // steps, and one of 0.04 s stays at 2 even if the division comes out a hair above.
    const auto steps = static_cast<int>(std::ceil(seconds / LONGEST_STEP - ROUNDING));
    _world.RunFrame(seconds, steps);
}

void FrameLoop::HoldSound() {
    // The mixer may be a whole frame on already, and needs room beyond where it is to fade. It is held there
    // once, so that it does not creep on from one held frame to the next.
    if (!_heldAt) _heldAt = std::max(_clock.Now(), _host.Mixer()->Clock());
    _host.Mixer()->AllowUntil(*_heldAt + LONGEST_STEP + ToSeconds(FADE_TICKS));
}

FrameStats FrameLoop::DrawnFrame() const {
    return _graphics ? _graphics->Stats() : FrameStats{};
}

void FrameLoop::Draw() {
    _host.BeginDrawing();
    if (!_graphics) _graphics = std::make_unique<Graphics>();
    _graphics->DrawFrame(Screen::WindowSize(), {Screen::Viewport().Min(), Screen::Size()});
}

}  // namespace engine
