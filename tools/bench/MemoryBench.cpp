// The most memory the process takes while the last boss of the story is fought and drawn at 50 frames a second.
// Run it alone (--benchmark_filter=bossStageMemory), since the figure is the peak of the whole process.

#include "bench/CrowdedBattle.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int LastChapter = chapters::Count - 1;
constexpr double FightSeconds = 180;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void bossStageMemory(benchmark::State& state) {
    for (auto _ : state) {
        bench::CrowdedBattle crowd{LastChapter, chapters::LastStage};
        engine::Renderer renderer{1136, 640};
        for (int step = 0; step < FightSeconds * StepsPerSecond && !crowd.battle->battleOver; ++step) {
            if (step % StepsPerSecond == 0 && !crowd.battle->waveTags.empty())
                crowd.battle->touchWaveTag(crowd.battle->waveTags.front(), false);
            crowd.host.tick();
            if (step % 2 == 0)
                renderer.drawFrame();
        }
        state.counters["monsters_left"] = double(crowd.battle->enemySide->units.size());
    }
    state.counters["peak_mb"] = peakMegabytes();
}

} // namespace

BENCHMARK(bossStageMemory)->Unit(benchmark::kSecond)->Iterations(1);
