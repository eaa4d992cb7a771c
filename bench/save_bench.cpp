#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "game/data/data_store.h"

namespace {

using namespace game::data;

/// The save of a player who has been through everything.
void Fill(GameData& data) {
    for (int id = 1; id <= 16; ++id) {
        data.mainLevel.levelInfos[id] = {
            .isUnlock = true, .maxStarCount = 3, .maxScore = 12345, .playCount = 40};
        data.ad.revenueAnalytics["milestone_" + std::to_string(id)] = id / 700.0;
    }
}

/// What an autosave takes from its frame. The disk has caught up before each, as it has in the game.
void AutosaveInTheFrame(benchmark::State& state) {
    const engine::World world;
    DataStore store;
    Fill(store.Data());
    for (auto _ : state) {
        store.SaveInBackground();
        state.PauseTiming();
        store.Save();
        state.ResumeTiming();
    }
}
BENCHMARK(AutosaveInTheFrame)->UseRealTime()->Iterations(200)->Unit(benchmark::kMillisecond);

/// A forced save, up to the sync of the file and of its folder.
void SaveToTheDisk(benchmark::State& state) {
    const engine::World world;
    DataStore store;
    Fill(store.Data());
    for (auto _ : state) store.Save();
}
BENCHMARK(SaveToTheDisk)->UseRealTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
