/*
 * Measures what the game's screens cost: the longest frame while each one opens, and the home
 * screen's step while its song list scrolls. The first benchmark is a single session played from
 * the start-up through the home screen and its dialogs into a level and its end, so its steps rely
 * on the state that the earlier ones leave. The second replaces the list's content with pooled
 * rows and moves it a little before each frame. Both drive a TimedGame, whose recorded frames give
 * the first its figures, while the second is timed by the benchmark loop.
 */
#include <benchmark/benchmark.h>

#include "drive/game_view.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/ui/component/virtual_scroll_rect.h"
#include "game/ui/dialog/coin_reward_ui.h"
#include "game/ui/dialog/get_coin_ui.h"
#include "game/ui/dialog/music_reward_ui.h"
#include "game/ui/dialog/rate_us_ui.h"
#include "game/ui/dialog/role_reward_ui.h"
#include "game/ui/home/content/music_item.h"
#include "game/ui/level/guide_ui.h"
#include "game/ui/search/music_search_ui.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "measure.h"
#include "timed_game.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/pool/component_pool.h"
#include "zelkan/ui/ui_manager.h"

namespace bench {
namespace {

using namespace engine;
using namespace game::ui;
using game::Game;

/// The longest frame while each screen opens for the first time: loading its template and pictures, making
/// and filling it, and drawing it.
void FirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(TimedGame::Mode::Shown);
        drive::Driver& driver = game.driver;
        // Records from the opening until half a second after the screen is found, so that its
        // first frames on show are included. A share of 1 picks the largest time. The screen is
        // left open.
        const auto measure = [&](const char* screen, const std::function<void()>& open) {
            const std::vector<Frame> frames = game.Record([&] {
                open();
                driver.Until(screen);
                driver.Wait(0.5);
            });
            state.counters[screen] = Percentile(Column(frames), 1);
        };
        // For screens opened by a direct call. RunFrameWith makes that call once the frame's
        // stopwatch is running, so the work of opening is counted. The screen is then closed and
        // given half a second, which keeps it out of the next measurement.
        const auto visit = [&](const char* screen, const std::function<void()>& open) {
            measure(screen, [&] { game.RunFrameWith(open); });
            dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen(screen)).Close();
            driver.Wait(0.5);
        };

        // The frames before the one that opens it are the loading screen's.
        while (!drive::IsListed("HomeUI")) driver.RunFrame();
        // The loop ends with the frame in which the home screen got listed. That frame ran before
        // any recording, so its time is kept here and merged below: an opening of 40 ms and a
        // later longest of 12 ms give 40.
        const double opening = game.LastFrame().time;
        measure("HomeUI", [] {});
        state.counters["HomeUI"] = std::max(state.counters["HomeUI"].value, opening);
        // The tabs are pages of the home screen, so they are tapped and not closed.
        measure("ShopContent", [&] { driver.Tap("HomeUI", "_tabs[0]"); });
        measure("SettingContent", [&] { driver.Tap("HomeUI", "_tabs[2]"); });
        visit("MusicSearchUI", [] { Game::GetUIManager().Open<MusicSearchUI>(); });
        visit("MusicAdjustUI", [] { Game::GetUIManager().Open<MusicAdjustUI>(); });
        visit("GetCoinUI", [] { GetCoinUI::Open(); });
        visit("CoinRewardUI", [] { CoinRewardUI::Open(100, {}); });
        visit("RoleRewardUI", [] { RoleRewardUI::Open(2); });
        visit("MusicRewardUI", [] { MusicRewardUI::Open(2, {}); });
        visit("RateUsUI", [] { Game::GetUIManager().Open<RateUsUI>(); });

        // While the level's data loads, its loading screen also takes the compiles of the shaders that the
        // 3D picture needs, as the start-up screen takes those of the screens' before the home screen opens.
        // The level's screen opens after it, behind the same loading screen.
        const std::vector<Frame> loading = game.Record([&] {
            // The loading is recorded by itself, up to the change of state, so that its long
            // frames do not count towards GameplayUI.
            game.TapIntoLevel(BUSIEST_LEVEL);
            if (!driver.RunUntil([] { return drive::StateName() != "LoadLevelState"; }))
                throw drive::DriveError("the level's data does not load");
        });
        state.counters["levelLoading"] = Percentile(Column(loading), 1);
        measure("GameplayUI", [&] { game.WaitForLevel(BUSIEST_LEVEL); });
        visit("GuideUI", [] { Game::GetUIManager().Open<GuideUI>(); });
        driver.Autoplay(0, 1);
        measure("GameplayPauseUI", [&] { driver.Tap("GameplayUI", "_pauseButton"); });
        driver.Tap("GameplayPauseUI", "_resumeButton");
        // Brings the life to exactly 1, whatever is left: at 3 it adds -2. The play that follows
        // then has little to lose before the run fails.
        drive::CurrentLevel()->AddLife(1 - drive::CurrentLevel()->Hp());
        measure("GameplayFaildUI", [&] { driver.Autoplay(6); });
        // The failure screen has to go before the level is completed below, or it would still be
        // open while the end screen is measured.
        dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen("GameplayFaildUI")).Close();
        measure("GameplayEndUI", [&] {
            game.RunFrameWith(
                [] { drive::CurrentLevel()->CompleteLevel(game::gameplay::GameplayEndType::Fail); });
        });
        // The peak is that of the whole process, so it covers everything opened above and whatever
        // ran earlier.
        state.counters["memory"] = PeakMebibytes();
    }
}
// The counters are assigned and not summed, so a second iteration would replace the figures of the
// first.
BENCHMARK(FirstOpen)->Iterations(1);

/// A step of the home screen while a list of that many songs races by. Drawing is left out.
void ScrollTheSongList(benchmark::State& state) {
    TimedGame game(TimedGame::Mode::Unseen);
    game.driver.Until("HomeUI");

    const GameObject& page = drive::FindScreen("HomeContent")->Owner();
    VirtualScrollRect& list = *page.GetComponentInChildren<VirtualScrollRect>();
    MusicItem& row = *page.Find("RowTemplate")->GetComponent<MusicItem>();
    zelkan::pool::ComponentPool<MusicItem> rows(list.Content().Owner(), row, 16);
    zelkan::asset::AssetLoader loader = Game::GetAssetManager().CreateAssetLoader();
    const auto songs = game::config::ConfigSimpleAccessor::GetLevelConfig().LevelList();
    // The callbacks hold references to the row, the pool, the songs and the loader, so these must
    // outlive the list's use of them.
    list.Initialize(
        static_cast<int>(state.range()), [&](int) { return row.GetRectTransform().Size(); },
        [&](int index) -> RectTransform& {
            MusicItem& item = rows.Get();
            // Songs repeat when the list is longer than the config: with 20 songs, row 4999 shows
            // number 19.
            item.Init(songs[index % songs.size()], false, loader);
            item.PlayEntryAnimation();
            return item.GetRectTransform();
        },
        [&](int, RectTransform& item) { rows.Release(*item.Owner().GetComponent<MusicItem>()); });

    const float travel = list.Content().Size().y - list.Viewport().Size().y;
    float position = 0, speed = 50;
    for (auto _ : state) {
        // Turns round before an end is passed: at 1180 of 1200, a step of 50 would reach 1230, so
        // it goes back to 1130. The position stays in range if the travel is at least 100.
        if (position + speed < 0 || position + speed > travel) speed = -speed;
        list.Content().SetAnchoredPositionY(position += speed);
        game.driver.RunFrame();
    }
    // Done while the pool and the loader still exist, since clearing may hand rows back through
    // the release callback.
    list.Clear();
}
// A short and a long list, to show whether a step's cost grows with the number of songs.
BENCHMARK(ScrollTheSongList)->Arg(16)->Arg(5000)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
