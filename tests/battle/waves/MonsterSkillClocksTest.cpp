/*
 * Checks how far a skill counter moves when the monster loop runs once. A table pairs each counter
 * with the kind that owns it and the step it takes, and the tests stand monsters on a battle, run
 * a single tick and compare the difference. Owners must move by the step times the game speed,
 * stunned or not; kinds outside the table must not move a counter at all. The battles are fought
 * in Hell, because the gear countdown stays still on the other difficulties.
 */
#include "support/TestBattle.h"

// The monster loop keeps the clocks of the monsters' own skills: each kind's, and only while it waits.

namespace {

using Counter = float VU5UnitLayer::*;

struct SkillClock {
    const char* skill;
    int owner;
    Counter counter;
    float step; ///< in one tick at speed 1: counters rise, countdowns fall
};

// One row for a kind and a counter, so a kind with two skills, such as the Devil, has two rows,
// and a counter shared by several kinds is repeated for each. At speed 3 a step of -1 must show as
// -3 and a step of 1 as 3.
const SkillClock skillClocks[] = {
    {"fly gear", unit::ShakeMachine, &VU5UnitLayer::flyGearCountdown, -1},
    {"fly gear", unit::IceMachine, &VU5UnitLayer::flyGearCountdown, -1},
    {"fly gear", unit::FireMachine, &VU5UnitLayer::flyGearCountdown, -1},
    {"grenade", unit::GnomesGrenadier, &VU5UnitLayer::grenadeCountdown, -1},
    {"frost ring", unit::IceWizard, &VU5UnitLayer::frostRingCount, 1},
    {"witchcraft", unit::FrostWitch, &VU5UnitLayer::transMonsterCount, 1},
    {"snowball", unit::SnowMonster, &VU5UnitLayer::snowBallCount, 1},
    {"ice seal", unit::SnowMonsterKing, &VU5UnitLayer::iceSealCount, 1},
    {"ice storm", unit::FrostGoddess, &VU5UnitLayer::iceStormCount, 1},
    {"demon skin", unit::VoidGuard, &VU5UnitLayer::demonSkinCount, 1},
    {"charm", unit::Succubus, &VU5UnitLayer::succubusCount, 1},
    {"hell fire", unit::DemonLord, &VU5UnitLayer::hellFireCount, 1},
    {"shock wave", unit::Quinta, &VU5UnitLayer::quintaWaveCount, 1},
    {"soldiers", unit::GhostGreat, &VU5UnitLayer::callSoldierCount, 1},
    {"demons", unit::GhostSummon, &VU5UnitLayer::callDemonCount, 1},
    {"doom", unit::Wardeath, &VU5UnitLayer::countdownDeadCount, 1},
    {"miasma", unit::Plague, &VU5UnitLayer::miasmaCount, 1},
    {"war", unit::Warfare, &VU5UnitLayer::hotWarCount, 1},
    {"left fist", unit::DevilLeftArm, &VU5UnitLayer::hotWaveCount, 1},
    {"right fist", unit::DevilRightArm, &VU5UnitLayer::hotWaveCount, 1},
    {"burning earth", unit::Devil, &VU5UnitLayer::burningEarthCount, 1},
    {"meteor", unit::Devil, &VU5UnitLayer::devilMeteorCount, 1},
    {"armour smith", unit::IronsmithWolf, &VU5UnitLayer::ironSmithCount, 1},
};

constexpr Point Somewhere{600, 300};

// Returns the change and not the value, so the counter may start anywhere. The tick must not reset
// the counter, or the difference would no longer be the step.
float afterOneTick(TestBattle& battle, VU5UnitLayer& monster, Counter counter) {
    const float before = monster.*counter;
    battle->monsterThread();
    return monster.*counter - before;
}

} // namespace

TEST(MonsterSkillClocks, RunForTheirOwnersAtTheGameSpeedEvenWhileTheOwnerIsHeld) {
    for (const int speed : {1, 3}) {
        TestBattle battle{{.difficulty = difficulties::Hell}};
        battle->speed = speed;
        for (const auto& [skill, owner, counter, step] : skillClocks) {
            SCOPED_TRACE(testing::Message() << skill << " of " << owner << " at speed " << speed);
            const Strong<VU5UnitLayer> monster = battle.standMonster(owner, Somewhere);
            EXPECT_FLOAT_EQ(afterOneTick(battle, *monster, counter), step * speed);
            monster->stunned = true;
            EXPECT_FLOAT_EQ(afterOneTick(battle, *monster, counter), step * speed) << "while it is stunned";
            // Takes the monster out before the next row stands its own on the same spot.
            monster->removed = true;
        }
    }
}

TEST(MonsterSkillClocks, StandStillForEveryOtherKind) {
    TestBattle battle{{.difficulty = difficulties::Hell}};
    // Neither kind has a row in the table, so each counter in it has to stay at exactly 0 change.
    for (const int other : {unit::Cateran, unit::WoodMachine}) {
        const Strong<VU5UnitLayer> monster = battle.standMonster(other, Somewhere);
        for (const auto& [skill, owner, counter, step] : skillClocks)
            EXPECT_EQ(afterOneTick(battle, *monster, counter), 0) << skill << " of " << other;
        monster->removed = true;
    }
}

TEST(MonsterSkillClocks, GearsFlyOnlyInHell) {
    for (const int difficulty : {difficulties::Normal, difficulties::Elite}) {
        TestBattle battle{{.difficulty = difficulty}};
        const Strong<VU5UnitLayer> machine = battle.standMonster(unit::ShakeMachine, Somewhere);
        EXPECT_EQ(afterOneTick(battle, *machine, &VU5UnitLayer::flyGearCountdown), 0) << difficulty;
    }
}
