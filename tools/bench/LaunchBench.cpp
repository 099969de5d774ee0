// From nothing to the logo on the screen, with the game's tables parsed: what a player waits for at each start.

#include "app/ids/SceneTag.h"
#include "bench/CrowdedBattle.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

namespace {

void launchToLogo(benchmark::State& state) {
    for (auto _ : state) {
        const bench::ScratchFolder folder;
        const auto began = std::chrono::steady_clock::now();
        desktop::Host host{bench::headless(folder)};
        host.launch();
        while (!director().getRunningScene() || director().getRunningScene()->getTag() != int(SceneTag::Logo))
            host.tick();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        if (global().modelList.empty())
            state.SkipWithError("the tables were not parsed");
    }
}

} // namespace

BENCHMARK(launchToLogo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(1);
