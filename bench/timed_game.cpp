/*
 * Runs the game on a host that clocks its frames. The wrapper passes most calls to a real or a
 * deterministic host, and starts the stopwatch when the wait for a frame ends. The driver's frame
 * listener then stores the differences from that start as one Frame. Record returns the frames
 * that were added during a call, and RunFrameWith leaves an action for the host to run inside the
 * next timed frame.
 */
#include "timed_game.h"

#include <GLES3/gl3.h>

#include "drive/game_view.h"
#include "engine/core/log.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/real_host.h"
#include "engine/host/screen.h"
#include "game/core/game.h"
#include "game/data/data_store.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "measure.h"

namespace bench {

using namespace engine;
using game::Game;

/// Another host, with the stopwatch started at the end of each wait.
class TimedGame::TimedHost : public Host {
public:
    TimedHost(Mode mode, TimedGame& game)
        : _host(mode == Mode::Shown ? OpenRealHost(Screen::DEFAULT_SIZE)
                                    : std::make_unique<DeterministicHost>()),
          _game(game) {}

    double WaitForFrame(int targetFrameRate) override {
        // The wait comes before the readings, so idle time between frames is not counted.
        const double seconds = _host->WaitForFrame(targetFrameRate);
        _game._start = {.processorTime = ProcessorTime(),
                        .mainThreadTime = ThreadProcessorTime(),
                        .allocations = allocations};
        // Read last, so that taking the other readings does not add to the frame's time.
        _game._start.time = Now();
        // The action is cleared before it runs, so it runs in one frame only. It comes after the
        // readings, so its cost belongs to that frame.
        if (_game._action) std::exchange(_game._action, nullptr)();
        return seconds;
    }

    void Present() override {
        _host->Present();
        // Makes the frame last until the GL has finished the drawing, and not just until the
        // commands are handed over.
        glFinish();
    }

    DeviceInfo Device() const override { return _host->Device(); }
    // A fixed seed, so that chance does not differ between runs.
    uint64_t RandomSeed() const override { return 1; }
    Application::UtcTime UtcNow() const override { return _host->UtcNow(); }
    void Hitch(double seconds) override { _host->Hitch(seconds); }
    void PumpEvents() override { _host->PumpEvents(); }
    bool ShowsFrames() const override { return _host->ShowsFrames(); }
    void SetIcon(const Bitmap& icon) override { _host->SetIcon(icon); }
    void BeginDrawing() override { _host->BeginDrawing(); }
    std::shared_ptr<SoundMixer> Mixer() const override { return _host->Mixer(); }
    double AudioClock() override { return _host->AudioClock(); }
    // Links and rumble are dropped, so a benchmark has no effect outside the game.
    void OpenUrl(const std::string&) override {}
    void Play(Rumble) override {}

private:
    std::unique_ptr<Host> _host;
    TimedGame& _game;
};

std::vector<double> Column(std::span<const Frame> frames, double Frame::*column) {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(frame.*column);
    return values;
}

TimedGame::TimedGame(Mode mode)
    : driver(std::make_unique<TimedHost>(mode, *this), {.launch = {.settings = {.ads = {.fill = false}}}}) {
    // Added before the first frame below, so that one is stored too. The values are given by
    // position and must follow the order of Frame's fields.
    driver.onFrame.Add([this] {
        const FrameStats drawn = driver.DrawnFrame();
        _frames.push_back({Now() - _start.time, ProcessorTime() - _start.processorTime,
                           ThreadProcessorTime() - _start.mainThreadTime, allocations - _start.allocations,
                           static_cast<double>(drawn.drawCalls), static_cast<double>(drawn.triangles)});
    });
    driver.RunFrame();
    Log::SetEnabled(false);
    Game::GetModels().GetMainLevelModel().CompleteGuideLevel();
}

std::vector<Frame> TimedGame::Record(const std::function<void()>& play) {
    // An index and not an iterator, because the frames added by play can make the vector
    // reallocate. With 120 frames before and 150 after, the last 30 are copied out.
    const auto first = std::ssize(_frames);
    play();
    return {_frames.begin() + first, _frames.end()};
}

void TimedGame::RunFrameWith(std::function<void()> action) {
    // Only stored here: the host picks it up when the wait in the next RunFrame ends.
    _action = std::move(action);
    driver.RunFrame();
}

void TimedGame::TapIntoLevel(int id) {
    // The level is unlocked first, so that it can be entered whatever the save says.
    Game::GetDataStore().Data().mainLevel.levelInfos[id].isUnlock = true;
    RunFrameWith([id] { game::state::GameplayEntryUtil::EnterLevel(id, {}); });
}

void TimedGame::WaitForLevel(int id) {
    // The level alone is not enough, since it can exist while the loading screen still covers it.
    if (!driver.RunUntil([] { return drive::CurrentLevel() && !drive::FindScreen("LevelLoadingUI"); }))
        throw drive::DriveError("the level {} does not load", id);
}

}  // namespace bench
