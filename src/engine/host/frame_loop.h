#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/game_clock.h"
#include "engine/host/host.h"
#include "engine/host/launch_options.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace engine {

/// One run of the program: a world on a host, frame by frame.
///
///     DeterministicHost host;
///     FrameLoop loop(host, {.dataFolder = folder});
///     Input::Post(input::PointerPress{{270, 480}});
///     loop.RunFor(2);
///     loop.Quit();
class FrameLoop {
public:
    /// A frame that is longer than this is split into equal steps.
    static constexpr double LONGEST_STEP = 1.0 / 50;

    /// Makes the world and loads the start scene, from `assets` or else from the shipped bundles. Raises an
    /// exception when that cannot be done. A host serves one loop, and must outlive it.
    FrameLoop(Host& host, const LaunchOptions& options, std::shared_ptr<AssetSource> assets = nullptr);
    /// Does not take the quit path: to the game, that is like being killed.
    ~FrameLoop();

    /// Waits for the next frame, takes the host's events, runs the steps and draws. False once it has quit.
    bool RunFrame();
    /// Runs frames until this much time has passed on the host. False once it has quit.
    bool RunFor(double seconds);
    /// Runs frames until it quits.
    void Run();

    /// Tells the game that it is ending, and waits for the preferences to be written.
    void Quit();

    /// Draws the window as it is now into a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

    /// The seconds that the frames so far took on the host, holds and stalls included.
    double HostTime() const { return _hostTime; }
    /// What the last frame that was drawn asked of the graphics device; nothing before the first.
    FrameStats DrawnFrame() const;

private:
    void Configure(const LaunchOptions& options);
    void Advance(double frameSeconds);
    void HoldSound();
    void Draw();

    Host& _host;
    World _world;
    std::unique_ptr<Graphics> _graphics;  ///< Made for the first frame that is drawn.
    GameClock _clock;
    double _hostTime = 0;
    std::optional<double> _heldAt;  ///< Where the sound stopped, while it is held.
    bool _hasQuit = false;
};

}  // namespace engine
