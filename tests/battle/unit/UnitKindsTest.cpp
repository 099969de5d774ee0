#include "battle/unit/UnitBench.h"

using UnitKinds = UnitBench;

TEST_F(UnitKinds, AnUnknownKindMakesNoUnit) {
    EXPECT_EQ(VU5UnitLayer::create(999, 1, 1, OwnSide, false), nullptr);
}

TEST_F(UnitKinds, TheGiftLevelStaysWithinTheLevelsOfTheKind) {
    EXPECT_EQ(tower(unit::Wizard, 0).getGiftLevel(), 0);
    EXPECT_EQ(tower(unit::Wizard, 4).getGiftLevel(), 3);
    EXPECT_EQ(tower(unit::Archer, 20).getGiftLevel(), 5);
}

TEST_F(UnitKinds, GoldArmourGrowsWithPowerUpToTheLimitOfTheDifficulty) {
    const struct {
        int difficulty, power, charges;
    } cases[] = {{difficulties::Normal, 95, 60}, {difficulties::Normal, 400, 200}, {difficulties::Hell, 400, 100}};
    openBattle();
    for (const auto& [difficulty, power, charges] : cases) {
        battle->difficulty = difficulty;
        EXPECT_EQ(monster(unit::GuardManArmor, power).goldArmor, charges) << power;
    }
}

TEST_F(UnitKinds, ASeedThatChangesLosesItsImmunitiesButStaysUncounted) {
    VU5UnitLayer& seed = monster(unit::Seed);
    ASSERT_TRUE(seed.immuneCharm && seed.immuneCrash && seed.stationary && seed.concealed);
    seed.clearProper();
    EXPECT_FALSE(seed.immuneCharm || seed.immuneCrash || seed.stationary || seed.concealed);
    EXPECT_TRUE(seed.notCounted);
}

TEST_F(UnitKinds, AGateStartsWithItsFixedHitPointsWhateverTheWave) {
    const VU5UnitLayer& gate = monster(unit::ConveyGate, 900);
    EXPECT_EQ(gate.hp, 100);
    EXPECT_FLOAT_EQ(gate.getHpMax(), 100);
}

TEST_F(UnitKinds, AUnitActsWhenItHasCountedItsInterval) {
    openBattle();
    for (const auto& [speed, ticks] : {std::pair{1, 120}, {3, 40}}) {
        VU5UnitLayer& wizard = plain(tower(unit::Wizard));
        wizard.actionCount = 0;
        int counted = 0;
        for (; !wizard.isReadyToAction() && counted < 1000; ++counted)
            wizard.actionCountAdd(speed);
        EXPECT_EQ(counted, ticks);
    }
}

TEST_F(UnitKinds, AimingStopsTheCountAndAStunTheCooldownToo) {
    openBattle();
    VU5UnitLayer& sniper = tower(unit::Sniper);
    sniper.actionCount = 0;
    sniper.aimCooldown = 10;
    sniper.aiming = true;
    sniper.actionCountAdd(1);
    sniper.stunned = true;
    sniper.actionCountAdd(1);
    EXPECT_EQ(sniper.actionCount, 0);
    EXPECT_EQ(sniper.aimCooldown, 9);
}

TEST_F(UnitKinds, MonstersOfTheFirstTwoStagesOnlyWalk) {
    openBattle();
    battle->chapter = 0;
    const VU5UnitLayer& bandit = monster(unit::Cateran);
    battle->stage = 1;
    EXPECT_EQ(bandit.actionMode(), actionMode::None);
    battle->stage = 2;
    EXPECT_EQ(bandit.actionMode(), actionMode::Melee);
}

TEST_F(UnitKinds, TheCleaveCardPassesOverRiders) {
    openBattle(battleMode::Dungeon);
    for (const auto& [type, mode] :
         {std::pair{unit::Berserker, actionMode::Cleave}, {unit::Cavalry, actionMode::Charge}}) {
        VU5UnitLayer& fighter = tower(type);
        fighter.resetDProper(dproper::ExtraTargets, 2);
        EXPECT_EQ(fighter.actionMode(), mode);
    }
}
