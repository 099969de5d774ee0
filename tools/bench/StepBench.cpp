// The cost of one step of a crowded battle at triple speed: 30 towers against a steady number of monsters.

#include "app/VU5Global.h"
#include "app/ids/TechIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5BattleData.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveTag.h"
#include "desktop/Host.h"
#include "framework/BaseScene.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/maps/VU5Map.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

constexpr int Towers = 30;
constexpr int TowerLevel = 10;
constexpr int MonsterPower = 400;
constexpr int Walker = 1000;
constexpr int towerTypes[] = {unit::Fighter, unit::Archer, unit::Mage, unit::Priest};

struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("vastmach-bench-{}", getpid());
};

desktop::Options headless(const ScratchFolder& folder) {
    desktop::Options options;
    options.headless = true;
    options.dataFolder = folder.path;
    return options;
}

/// A story stage whose base cannot fall, with its towers built on the cells nearest to the road.
class CrowdedBattle {
public:
    CrowdedBattle() {
        global().initInfo();
        for (VU5TowerStruct& tower : towerInfo().towerList)
            tower.setLevel(TowerLevel);
        techInfo().setTechLevel(tech::SpeedGear, 1);
        battle = VU5BattleLayer::createInScene();
        battle->initModeStage(battleMode::Story, difficulties::Normal, 0, 3, &towerInfo());
        BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::First);
        host.tick();
        battle->thirdTeachStage = true;
        buildTowers();
        battle->setShift();
        battle->setShift();
        if (VU5WaveTag* tag = battle->waveTags.front())
            battle->touchWaveTag(tag, false);
        entrance = battle->getField(battle->map->path.at(1))->getCenter();
    }

    /// Keeps the number of monsters on the map.
    void fillUp(int monsters) {
        for (int count = battle->enemySide->units.size(); count < monsters; ++count)
            battle->createMonsterOnPosition(Walker, MonsterPower, entrance);
    }

    const ScratchFolder folder;
    desktop::Host host{headless(folder)};
    Strong<VU5BattleLayer> battle;

private:
    void buildTowers() {
        FieldList cells = battle->fields.filter([](const VU5Field* cell) { return cell->canBuild && !cell->hasTower; });
        cells.sort([](const VU5Field* a, const VU5Field* b) { return a->isNearPath > b->isNearPath; });
        for (int built = 0; built < Towers && built < cells.size(); ++built)
            battle->buildTower(towerTypes[built % std::size(towerTypes)], cells[built], &battle->ownSide->units);
    }

    Point entrance;
};

void battleStep(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    CrowdedBattle crowd;
    std::vector<double> seconds;
    for (auto _ : state) {
        crowd.fillUp(monsters);
        const auto began = std::chrono::steady_clock::now();
        crowd.host.tick();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
    }
    std::ranges::sort(seconds);
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
    state.counters["towers"] = crowd.battle->ownSide->units.size();
    state.counters["monsters"] = crowd.battle->enemySide->units.size();
}

} // namespace

BENCHMARK(battleStep)->Arg(200)->Arg(800)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
