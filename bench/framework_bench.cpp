// What the game does all the time, and must cost next to nothing once it is warm.

#include <benchmark/benchmark.h>

#include "game/core/game.h"
#include "timed_game.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/event/event_manager.h"
#include "zelkan/pool/collection_pool.h"

namespace bench {
namespace {

/// Runs `operation` once to warm it, and then times it and counts what it allocates.
template <class Operation>
void MeasureWarm(benchmark::State& state, const Operation& operation) {
    operation();
    size_t count = 0;
    for (auto _ : state) {
        const size_t before = allocations;
        operation();
        count += allocations - before;
    }
    state.counters["allocations"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
}

void CachedAssetLoad(benchmark::State& state) {
    const TimedGame game(TimedGame::Mode::Unseen);
    zelkan::asset::AssetLoader loader = game::Game::GetAssetManager().CreateAssetLoader();
    MeasureWarm(state,
                [&] { benchmark::DoNotOptimize(loader.LoadAsset<engine::Asset>("Config/GameConfig")); });
}
BENCHMARK(CachedAssetLoad)->Iterations(1'000'000);

void Pool(benchmark::State& state) {
    const engine::World world;
    MeasureWarm(state, [] { zelkan::pool::ListPool<int>::GetScoped()->push_back(1); });
}
BENCHMARK(Pool)->Iterations(1'000'000);

/// A raise with ten listeners.
void EventBus(benchmark::State& state) {
    struct Scored {
        int points;
    };
    zelkan::event::EventManager events;
    int total = 0;
    for (int i = 0; i < 10; ++i) events.AddListener<Scored>([&](const Scored& evt) { total += evt.points; });
    MeasureWarm(state, [&] { events.Raise(Scored{1}); });
}
BENCHMARK(EventBus)->Iterations(1'000'000);

}  // namespace
}  // namespace bench
