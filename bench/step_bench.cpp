// A level without its drawing.

#include <benchmark/benchmark.h>

#include <numeric>

#include "drive/game_view.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/data/data_save_service.h"
#include "game/gameplay/elements/base_element.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "game/gameplay/track_cursor.h"
#include "measure.h"
#include "timed_game.h"
#include "zelkan/asset/asset_manager.h"

namespace bench {
namespace {

using namespace game::gameplay;
using game::Game;

/// How far ahead of the rig elements drop in.
constexpr float ARRIVAL_AHEAD = 20;

/// The busiest level, waiting for its start, with its track laid end to end as often as it takes.
struct LongLevel {
    explicit LongLevel(const std::function<size_t(size_t)>& wantedCount) {
        game.driver.Until("HomeUI");
        const auto* level = game::config::ConfigSimpleAccessor::GetLevelConfig().Find(BUSIEST_LEVEL);
        loader = Game::GetAssetManager().CreateAssetLoader();
        std::vector<ElementData>& track = loader.LoadAsset<MapData>(level->MapDataPath())->elements;

        const auto finishAt = std::ranges::find(track, "FinishJump", &ElementData::name);
        ElementData finish = *finishAt;
        const size_t count = wantedCount(track.size());
        track.erase(finishAt);
        std::vector<ElementData> lap = track;
        std::erase_if(lap, [](const ElementData& element) { return element.name == "Start"; });

        for (const float length = finish.pos.z; track.size() + 1 < count; finish.pos.z += length) {
            for (ElementData& element : lap) element.pos.z += length;
            track.insert(track.end(), lap.begin(), lap.end());
        }
        track.push_back(finish);
        game.EnterLevel(BUSIEST_LEVEL);
    }

    TimedGame game{TimedGame::Mode::Unseen};
    zelkan::asset::AssetLoader loader;
};

/// A number that changes whenever something appears (an element, or the scenery of a star level) or is
/// graded. It looks only at the elements near the rig: a walk over the whole track between two steps would
/// push the step's own data out of the caches, and so slow down the step on a long track for a reason that is
/// the benchmark's and not the game's.
class Happenings {
public:
    Happenings() {
        _elements.Reset(drive::CurrentLevel()->GetGameMap()->GetAll(),
                        [](const BaseElement& element) { return element.Position().z; });
    }

    size_t operator()() {
        const GameplayController& level = *drive::CurrentLevel();
        const float reach = level.GetRailway().Owner().Position().z + ARRIVAL_AHEAD;
        size_t inReach = 0;
        _elements.Advance(reach + WATCHED, [&](const BaseElement& element) {
            const float z = element.Position().z;
            if (z > reach - WATCHED) {
                inReach += z <= reach;
                return true;
            }
            ++_behind;
            return false;
        });
        const auto& [perfect, great, miss] = level.Grades();
        return _behind + inReach + perfect + great + miss + level.CurrentGameplayData().Coin +
               level.GetThemeController().StarLevel();
    }

private:
    /// Elements are watched from this far ahead of the reach, and taken as arrived once this far behind it,
    /// which is well beyond where approach motions move them. Were one missed, a step in which it appeared
    /// would count as quiet: the figure would be stricter, never kinder.
    static constexpr float WATCHED = 100;

    TrackCursor<const BaseElement> _elements;
    size_t _behind = 0;  ///< Those that have fallen out of sight behind the rig, which have all appeared.
};

/// The same 45 seconds of a track that is this many times as long.
void Step(benchmark::State& state) {
    constexpr double SECONDS = 45;
    for (auto _ : state) {
        LongLevel level([&](size_t count) { return (count - 2) * state.range() + 2; });
        TimedGame& game = level.game;
        Game::GetDataSaveService().Disable(&game);
        game.driver.Autoplay(0, 2);

        std::vector<double> quietAllocations;
        Happenings count;
        size_t happenings = count();
        game.driver.onFrame.Add([&] {
            const size_t before = std::exchange(happenings, count());
            if (happenings == before)
                quietAllocations.push_back(static_cast<double>(game.LastFrame().allocations));
        });
        const std::vector<double> times = Column(game.Record([&] { game.driver.Autoplay(0, SECONDS); }));
        if (!drive::CurrentLevel()->Playing()) throw drive::DriveError("the run ended early");

        state.counters["mean"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
        state.counters["p99"] = Percentile(times, 0.99);
        state.counters["allocations"] = Percentile(quietAllocations, 0.5);
        state.counters["allocating"] =
            100.0 * (1 - static_cast<double>(std::ranges::count(quietAllocations, 0)) /
                             static_cast<double>(quietAllocations.size()));
    }
}
BENCHMARK(Step)->Arg(1)->Arg(10)->Iterations(1);

/// The step that builds a track of at least 500 elements anew and destroys the old one.
void Retry(benchmark::State& state) {
    LongLevel level([](size_t) { return 500; });
    for (auto _ : state) level.game.RunFrameWith([] { drive::CurrentLevel()->ResetLevel(); });
    state.counters["elements"] = static_cast<double>(drive::CurrentLevel()->GetGameMap()->GetAll().size());
}
BENCHMARK(Retry)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
