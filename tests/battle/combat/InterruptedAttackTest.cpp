#include "support/TestBattle.h"

#include <numeric>

namespace {

constexpr GridPos TowerCell{4, 2};

const int attackingKinds[] = {
    unit::HeavySwordman, unit::Cavalry,  unit::Berserker,    unit::Guard,        unit::Hammerman,  unit::LoyalBow,
    unit::GundamBow,     unit::Ranger,   unit::Trainer,      unit::Sniper,       unit::Wizard,     unit::Warlock,
    unit::Arcanist,      unit::Conjurer, unit::Necromancer,  unit::Bishop,       unit::Druid,      unit::Shaman,
    unit::Assassin,      unit::Stalker,  unit::Pirate,       unit::Shadower,     unit::LightBlade, unit::HolyKnight,
    unit::WindWalker,    unit::SoulMage, unit::DwarfCreater, unit::DragonKnight, unit::ShadowSong, unit::PhantomBlade,
};

class InterruptedAttack : public testing::TestWithParam<int> {};

} // namespace

// Each step of a tower's first attack, from the wind-up to the landing of what it throws, is cut short once by the
// sale of the tower and once by the death of its target. The sanitizers watch what the pending steps do then.
TEST_P(InterruptedAttack, ASaleOrADeathAtAnyStepLeavesTheBattleSound) {
    const int kind = GetParam();
    TestBattle battle{{.towerLevel = 11}};
    for (const bool sell : {true, false}) {
        for (int steps = 0; steps <= 150; steps += 6) {
            SCOPED_TRACE(fmt::format("{} after {} steps", sell ? "sold" : "killed", steps));
            battle.enter({.towerLevel = 11});
            battle.forgetProps();
            const Weak<VU5UnitLayer> tower = battle.placeTower(kind, TowerCell);
            const Weak<VU5UnitLayer> target = battle.standMonster(unit::Cateran, tower->getPosition() + Point{120, 0});
            battle.wait(steps * StepSeconds);
            if (sell && tower)
                battle->unBuildTower(&battle.cell(TowerCell));
            else if (!sell && target && !target->isDead())
                target->demage(target->hp);
            battle.wait(2);
            EXPECT_FALSE(sell && tower && !tower->removed) << "the sold tower stays";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InterruptedAttack, testing::ValuesIn(attackingKinds));

namespace {

class InterruptedMonster : public testing::TestWithParam<int> {};

/// Every kind of enemy, a hundred to a test.
std::vector<int> enemyKinds(int hundred) {
    std::vector<int> kinds(100);
    std::iota(kinds.begin(), kinds.end(), 1000 + 100 * hundred);
    std::erase_if(kinds, [](int kind) { return kind > unit::Blank; });
    return kinds;
}

} // namespace

// A monster beside a tower is killed, or the tower it fights is sold, at each step of its first attack.
TEST_P(InterruptedMonster, ADeathOrASaleAtAnyStepOfAMonstersAttackLeavesTheBattleSound) {
    TestBattle battle{{.towerLevel = 11}};
    for (const int kind : enemyKinds(GetParam())) {
        for (const bool sell : {true, false}) {
            for (int steps = 0; steps <= 150; steps += 15) {
                SCOPED_TRACE(fmt::format("kind {} {} after {} steps", kind, sell ? "sold" : "killed", steps));
                battle.enter({.towerLevel = 11});
                battle.forgetProps();
                VU5UnitLayer* tower = battle.placeTower(unit::Guard, TowerCell);
                const Weak<VU5UnitLayer> monster = battle.standMonster(kind, tower->getPosition() + Point{80, 0});
                battle.wait(steps * StepSeconds);
                if (sell && battle.cell(TowerCell).tower)
                    battle->unBuildTower(&battle.cell(TowerCell));
                else if (!sell && monster && !monster->isDead())
                    monster->demage(monster->hp);
                battle.wait(1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hundreds, InterruptedMonster, testing::Range(0, 3));
