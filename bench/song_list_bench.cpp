/*
 * Times the song list and the opening of three screens on a deterministic host, with the benchmark
 * library's own clock. Each benchmark starts a game and steps it by calling its frame loop
 * directly. The scrolling one waits for the home screen and refills its list, while the opening
 * ones start a new game for each iteration and time just the call that opens the screen.
 */
#include <benchmark/benchmark.h>

#include "engine/host/deterministic_host.h"
#include "engine/host/frame_loop.h"
#include "engine/scene/prefab.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/ui/component/virtual_scroll_rect.h"
#include "game/ui/home/content/home_content.h"
#include "game/ui/home/home_ui.h"
#include "game/ui/search/music_search_ui.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/ui/ui_manager.h"

namespace {

using namespace engine;
using namespace game;
using namespace game::ui;

/// The game, started as far as its loading screen.
struct StartedGame {
    // A frame is run before the models are used, and the guide level is marked complete before the
    // game goes on to its first screen.
    StartedGame() {
        loop.RunFrame();
        Log::SetEnabled(false);
        Game::GetModels().GetMainLevelModel().CompleteGuideLevel();
        while (Game::GetUIManager().OpenScreens().empty()) loop.RunFrame();
    }

    // Declared before the loop, which is built with it: members are made in this order and
    // destroyed in reverse, so the host outlives the loop.
    DeterministicHost host;
    FrameLoop loop{host, {}};
};

/// A step of the home screen while a list of that many songs races by. Drawing is left out.
void ScrollTheSongList(benchmark::State& state) {
    StartedGame game;
    // TryFind fills in the pointer once the screen exists, so it is not null after the loop.
    HomeUI* home = nullptr;
    while (!Game::GetUIManager().TryFind(home)) game.loop.RunFrame();

    const GameObject& page = home->Owner().GetComponentInChildren<HomeContent>()->Owner();
    VirtualScrollRect& list = *page.GetComponentInChildren<VirtualScrollRect>();
    MusicItem& row = *page.Find("RowTemplate")->GetComponent<MusicItem>();
    zelkan::pool::ComponentPool<MusicItem> rows(list.Content().Owner(), row, 16);
    zelkan::asset::AssetLoader loader = Game::GetAssetManager().CreateAssetLoader();
    const auto songs = config::ConfigSimpleAccessor::GetLevelConfig().LevelList();
    list.Initialize(
        static_cast<int>(state.range()), [&](int) { return row.GetRectTransform().Size(); },
        [&](int index) -> RectTransform& {
            MusicItem& item = rows.Get();
            item.Init(songs[index % songs.size()], false, loader);
            item.PlayEntryAnimation();
            return item.GetRectTransform();
        },
        [&](int, RectTransform& item) { rows.Release(*item.Owner().GetComponent<MusicItem>()); });

    const float travel = list.Content().Size().y - list.Viewport().Size().y;
    float position = 0, speed = 50;
    for (auto _ : state) {
        // The direction is checked before the move, so the list runs back and forth for all the
        // iterations and new rows keep coming into view.
        if (position + speed < 0 || position + speed > travel) speed = -speed;
        list.Content().SetAnchoredPositionY(position += speed);
        game.loop.RunFrame();
    }
    // The rows, the loader and the songs are locals that the callbacks refer to, so the list is
    // emptied before they go.
    list.Clear();
}
BENCHMARK(ScrollTheSongList)->Arg(16)->Arg(5000)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// Loading the template with its pictures, making the screen and filling it.
void FirstOpen(benchmark::State& state, void (*open)()) {
    std::optional<StartedGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        // Destroys the previous game and starts another, so that nothing the old one held is there
        // to shorten the opening. Both happen with the timer paused.
        game.emplace();
        state.ResumeTiming();
        // No frame is run after this, so work that the screen leaves for later frames is not in
        // the figure.
        open();
    }
}
BENCHMARK_CAPTURE(FirstOpen, Home, [] { HomeUI::Open(); })->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpen, Search, [] { Game::GetUIManager().Open<MusicSearchUI>(); })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpen, AudioDelay, [] { Game::GetUIManager().Open<MusicAdjustUI>(); })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
