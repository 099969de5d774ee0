// The cost of one step of a crowded battle at triple speed: 30 towers against a steady number of monsters.

#include "bench/CrowdedBattle.h"

#include <benchmark/benchmark.h>

namespace {

// The monsters are topped up before the clock starts, so only the step itself counts towards the
// manual time.
void battleStep(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    bench::CrowdedBattle crowd;
    std::vector<double> seconds;
    for (auto _ : state) {
        crowd.fillUp(monsters);
        const auto began = std::chrono::steady_clock::now();
        crowd.host.tick();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
    }
    // Sorting makes the percentiles plain lookups: of 3000 steps, the median is at index 1500 and
    // the 99th percentile at 2970, with 29 entries after it. The fixed iteration count also keeps
    // the list from being empty.
    std::ranges::sort(seconds);
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
    state.counters["towers"] = crowd.battle->ownSide->units.size();
    state.counters["monsters"] = crowd.battle->enemySide->units.size();
}

} // namespace

BENCHMARK(battleStep)->Arg(200)->Arg(800)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
