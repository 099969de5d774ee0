#pragma once

#include "app/ids/EquipIds.h"
#include "battle/unit/UnitWorld.h"
#include "support/TestGame.h"

/// Units on a battle that has two sides and nothing else: no map, no waves, and no timers unless a test runs them.
class UnitBench : public testing::Test {
protected:
    UnitBench() { global().initInfo(); }
    ~UnitBench() override { global().currentBattleLayer = nullptr; }

    void openBattle(int mode = battleMode::Story) {
        battle = make<VU5BattleLayer>();
        battle->mode = mode;
        battle->stage = 8;
        battle->battleRunning = true;
        global().currentBattleLayer = battle;
    }

    VU5UnitLayer& tower(int type, int level = 1, bool side = OwnSide) {
        return enlist(VU5UnitLayer::create(type, level, 1, side, false));
    }
    VU5UnitLayer& monster(int type, int power = 100) {
        return enlist(VU5UnitLayer::create(type, 1, power, EnemySide, true));
    }

    /// Replaces the numbers of the unit's kind by round ones.
    static VU5UnitLayer& plain(VU5UnitLayer& unit) {
        unit.firmDemageBasic = 100;
        unit.firmHpBasic = 1000;
        unit.useFirmDemage = unit.useFirmHp = true;
        unit.model.interval = 120;
        unit.model.attackRange = 200;
        unit.reset();
        return unit;
    }

    static void runTicks(VU5UnitLayer& unit, void (VU5UnitLayer::*timer)(), int ticks) {
        while (ticks-- > 0)
            (unit.*timer)();
    }

    TestGame game;
    Strong<VU5BattleLayer> battle;

private:
    VU5UnitLayer& enlist(VU5UnitLayer* unit) {
        units.emplace_back(unit);
        if (VU5BattleData* side = unit->ownData())
            side->units.add(unit);
        return *unit;
    }

    std::vector<Strong<VU5UnitLayer>> units;
};
