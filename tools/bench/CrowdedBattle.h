/*
 * Sets up a repeatable battle under heavy load for benchmarks. CrowdedBattle starts a headless
 * host on a scratch folder, opens a story stage, builds its towers and sets off the first wave.
 * From then on fillUp restores the crowd whenever it is called.
 */
#pragma once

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

#include <unistd.h>

namespace bench {

/// A data folder of the benchmark's own, gone at the end.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    static inline int made = 0;
    // The process id keeps benchmarks running side by side apart, and the counter does so for
    // folders within one process.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("vastmach-bench-{}-{}", getpid(), ++made);
};

inline desktop::Options headless(const ScratchFolder& folder) {
    desktop::Options options;
    options.headless = true;
    // A fixed seed lets runs be compared with each other.
    options.seed = 1;
    options.dataFolder = folder.path;
    return options;
}

/// A story stage whose base cannot fall, at triple speed, with strong towers built on the cells nearest to the road.
class CrowdedBattle {
public:
    static constexpr int Towers = 30;
    static constexpr int TowerLevel = 10;
    static constexpr int MonsterPower = 400;
    static constexpr int Walker = 1000;

    explicit CrowdedBattle(int chapter = 0, int stage = 3) {
        global().initInfo();
        // Levels are set before the stage is opened, as initModeStage is handed this tower list.
        for (VU5TowerStruct& tower : towerInfo().towerList)
            tower.setLevel(TowerLevel);
        techInfo().setTechLevel(tech::SpeedGear, 1);
        battle = VU5BattleLayer::createInScene();
        battle->initModeStage(battleMode::Story, difficulties::Normal, chapter, stage, &towerInfo());
        BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::First);
        // One tick passes with the new scene before anything is built or touched in it.
        host.tick();
        battle->thirdTeachStage = true;
        buildTowers();
        // Two steps take the speed from single to triple.
        battle->setShift();
        battle->setShift();
        if (VU5WaveTag* tag = battle->waveTags.empty() ? nullptr : battle->waveTags.front())
            battle->touchWaveTag(tag, false);
        // Monsters enter at the second cell of the road, since the first may lie outside the map,
        // as a path that starts at -1 does. A road of fewer than two cells makes at() throw.
        entrance = battle->getField(battle->map->path.at(1))->getCenter();
    }

    /// Keeps the number of monsters on the map.
    void fillUp(int monsters) {
        // Counts from the monsters already there, so only the shortfall is created, and a map that
        // is full enough is left alone.
        for (int count = battle->enemySide->units.size(); count < monsters; ++count)
            battle->createMonsterOnPosition(Walker, MonsterPower, entrance);
    }

    // The order of these members matters: the host needs the folder when it starts, and on the way
    // out the battle is released first, then the host, and the folder is deleted last.
    const ScratchFolder folder;
    desktop::Host host{headless(folder)};
    Strong<VU5BattleLayer> battle;

private:
    void buildTowers() {
        constexpr int towerTypes[] = {unit::Fighter, unit::Archer, unit::Mage, unit::Priest};
        FieldList cells = battle->fields.filter([](const VU5Field* cell) { return cell->canBuild && !cell->hasTower; });
        // Cells near the road come first, so they are used up before farther ones.
        cells.sort([](const VU5Field* a, const VU5Field* b) { return a->isNearPath > b->isNearPath; });
        // The four types take turns, which makes 8 fighters, 8 archers, 7 mages and 7 priests out
        // of 30. A map with fewer free cells gets fewer towers.
        for (int built = 0; built < Towers && built < cells.size(); ++built)
            battle->buildTower(towerTypes[built % std::size(towerTypes)], cells[built], &battle->ownSide->units);
    }

    Point entrance;
};

} // namespace bench
