#pragma once

#include "battle/combat/Combat.h"
#include "support/TestBattle.h"

/// A battle to shoot at dummies in.
class CombatRange : public TestBattle {
public:
    static constexpr int DummyHp = 100'000;
    static constexpr Point Middle{550, 300};

    using TestBattle::TestBattle;

    /// A monster without defence that stands still and takes a lot.
    VU5UnitLayer* dummy(Point position = Middle, int type = unit::Cateran) {
        VU5UnitLayer* monster = standMonster(type, position);
        monster->useFirmHp = true;
        monster->setFirmHpBasic(DummyHp);
        monster->reset();
        return monster;
    }
    static int lost(const VU5UnitLayer* dummy) { return static_cast<int>(dummy->getHpMax()) - dummy->hp; }
    /// A projectile of the player's, in play on top of a unit.
    VU5Ball* ballOn(const VU5UnitLayer* unit, int damage) {
        return (*this)->fireBallOnUnit(damage, unit->getUnitCenter(), OwnSide);
    }
};
