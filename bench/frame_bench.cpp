// The game as a player has it: in real time, drawn and heard. Each of these needs a process of its own, for
// the sake of the start-up times and the peak memory.

#include <benchmark/benchmark.h>

#include "drive/game_view.h"
#include "game/core/game.h"
#include "game/data/data_save_service.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/model/models.h"
#include "measure.h"
#include "timed_game.h"

namespace bench {
namespace {

using game::Game;

void CountFrames(benchmark::State& state, std::span<const Frame> frames) {
    state.counters["median"] = Percentile(Column(frames), 0.5);
    state.counters["p99"] = Percentile(Column(frames), 0.99);
    state.counters["longest"] = Percentile(Column(frames), 1);
    state.counters["processor"] = Percentile(Column(frames, &Frame::processorTime), 0.5);
    state.counters["mainThread"] = Percentile(Column(frames, &Frame::mainThreadTime), 0.5);
    state.counters["drawCalls"] = Percentile(Column(frames, &Frame::drawCalls), 0.5);
    state.counters["triangles"] = Percentile(Column(frames, &Frame::triangles), 0.5);
    state.counters["memory"] = PeakMebibytes();
}

void KeepLargest(benchmark::State& state, const char* counter, double value) {
    state.counters[counter] = std::max(state.counters[counter].value, value);
}

void DragTheSongList(drive::Driver& driver) {
    constexpr int FRAMES = 300;
    driver.Press({200, 400});
    for (int frame = 0; frame < FRAMES; ++frame) driver.Move({200, 400 + 300 * std::sin(frame / 30.0f)});
    driver.Release();
}

/// The start, the home screen at rest and then dragged, and the window minimised.
void Home(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(TimedGame::Mode::Shown);
        state.counters["firstFrame"] = Now() - LAUNCH_TIME;
        game.driver.Until("HomeUI");
        state.counters["open"] = Now() - LAUNCH_TIME;

        const double shownAt = Now();
        const std::vector<Frame> frames = game.Record([&] {
            game.driver.Wait(5);
            DragTheSongList(game.driver);
        });
        CountFrames(state, frames);
        double awake = 0;
        for (const Frame& frame : frames) awake += frame.time;
        state.counters["asleep"] = 100 * (1 - awake / (Now() - shownAt));

        engine::Application::NotifyPause(true);
        const double start = Now(), processorStart = ProcessorTime();
        game.driver.Wait(2);
        state.counters["minimised"] = 100 * (ProcessorTime() - processorStart) / (Now() - start);
    }
}
BENCHMARK(Home)->Iterations(1);

/// The busiest level in the world with that id: the whole song and then the end screen in the first, and the
/// song's opening in the others.
void Level(benchmark::State& state) {
    constexpr double OPENING_SECONDS = 30;
    constexpr int FRAMES_BETWEEN_SAVES = 500;  // Sooner than the game would, so that their frames are known.
    for (auto _ : state) {
        TimedGame game(TimedGame::Mode::Shown);
        game.driver.Until("HomeUI");
        Game::GetModels().GetPlayerModel().UnlockTheme(static_cast<int>(state.range()));
        Game::GetModels().GetPlayerModel().ChangeTheme(static_cast<int>(state.range()));
        game.EnterLevel(BUSIEST_LEVEL);
        game.driver.Wait(0.5);

        std::vector<Frame> frames;
        int theme = drive::CurrentLevel()->Theme();
        bool hasSounded = false;
        game.driver.onFrame.Add([&] {
            const drive::RunView run = *drive::CurrentRun();
            if (!run.playing) return;
            const double time = frames.emplace_back(game.LastFrame()).time;
            // From the press, through the lead-in, to the first frame with music.
            if (!std::exchange(hasSounded, hasSounded || run.musicTime))
                KeepLargest(state, "songStart", time);
            const int lastTheme = std::exchange(theme, drive::CurrentLevel()->Theme());
            if (theme != lastTheme) KeepLargest(state, "themeSwitch", time);
            if (frames.size() % FRAMES_BETWEEN_SAVES == 1) Game::GetDataSaveService().MarkSave();
            if (frames.size() % FRAMES_BETWEEN_SAVES == 2) KeepLargest(state, "autosave", time);
            if (run.musicTime)
                KeepLargest(state, "musicGap", 1000 * std::abs(*run.musicTime - run.trackTime));
        });
        game.driver.Autoplay(0, state.range() == 1 ? std::nullopt : std::optional(OPENING_SECONDS));
        state.counters["progress"] = 100 * std::min(drive::CurrentRun()->progress, 1.0f);
        CountFrames(state, frames);

        // After the whole song, the end screen over the level.
        if (state.range() != 1) continue;
        game.driver.Until("GameplayEndUI");
        game.driver.Wait(1);
        const std::vector<Frame> ended = game.Record([&] { game.driver.Wait(3); });
        state.counters["endScreen"] = Percentile(Column(ended), 0.5);
    }
}
BENCHMARK(Level)->DenseRange(1, 3)->Iterations(1);

}  // namespace
}  // namespace bench
