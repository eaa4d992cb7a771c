#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drive/autopilot.h"
#include "drive/drive_error.h"
#include "engine/core/random.h"
#include "engine/host/frame_loop.h"
#include "engine/host/input.h"
#include "engine/scene/game_object.h"

namespace drive {

struct DriverOptions {
    engine::LaunchOptions launch;
    uint64_t seed = 1;
    bool isRealtime = false;  ///< With the real clock, drawing and audio device.
};

/// One run of the unchanged game, played with nothing but pointer and keys. Every action returns once the
/// game has seen it, and raises DriveError when it cannot be carried out.
///
///     Driver driver({});
///     driver.Until("GuideUI");
///     driver.Tap("GuideUI", "_closeButton");
///     driver.Autoplay();
class Driver {
public:
    static constexpr double DEFAULT_LIMIT = 30;

    /// Raised after every frame, for checks that must hold throughout.
    engine::Event<> onFrame;

    explicit Driver(const DriverOptions& options);
    /// On a host of the caller's own.
    Driver(std::unique_ptr<engine::Host> host, const DriverOptions& options);

    /// Ends the game as a player would. Without this, the driver's end is like the game being killed.
    void Quit() { _loop.Quit(); }

    // Time

    /// Seconds on the host's clock since the start.
    double Now() const { return _loop.HostTime(); }
    void RunFrame();
    void Wait(double seconds);
    /// False when `limit` seconds pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, double limit = DEFAULT_LIMIT);
    /// Runs until that screen or page is fully open.
    void Until(std::string_view screen, double limit = DEFAULT_LIMIT);
    /// Makes the next frame last this long, up to a day.
    void Hitch(double seconds);

    // Pointer and keys. Points are in pixels from the bottom left of the viewport.

    /// Lets go first, if the pointer is down.
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    void TapAt(engine::Vec2 point);
    /// Taps what the path leads to; see FindTarget.
    void Tap(std::string_view screen, std::string_view path);
    void Type(std::string text);
    void HitKey(engine::Key key);
    /// Any other input, such as a finger or the wheel: runs frames until the game has taken it.
    void Send(engine::InputEvent event);

    // Whole errands

    /// Opens the debug console, types the line into it and closes it again.
    void Console(std::string line);
    /// Starts the run if it is waiting, and steers `offset` units to the right of each element. It lets go
    /// when the end or fail screen opens, and keeps the pointer down when `seconds` pass first.
    void Autoplay(float offset = 0, std::optional<double> seconds = {});
    /// Watches every full-screen ad to its end and closes it.
    void CloseAds();
    /// Taps and drags at random, mostly on what is clickable, with now and then other input or a window
    /// event.
    void Monkey(double seconds);

    void Shot(const std::filesystem::path& file) { _loop.SaveScreenshot(file); }
    /// What the last frame that was drawn asked of the graphics device.
    engine::FrameStats DrawnFrame() const { return _loop.DrawnFrame(); }
    /// What the game runs on: the test host, unless the options asked for the real one.
    engine::Host& GetHost() { return *_host; }

private:
    void TapObject(const engine::GameObject& object, std::string_view name);
    void TakeUpRun(const game::gameplay::GameplayController& level);

    std::unique_ptr<engine::Host> _host;
    engine::FrameLoop _loop;
    Autopilot _autopilot;
    engine::Random _monkeyDice;
};

}  // namespace drive
