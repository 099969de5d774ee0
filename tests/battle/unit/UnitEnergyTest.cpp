/*
 * Feeds energy to single towers and follows the gauge through gains, losses and the moment it
 * fills. The amounts build on each other within a test, so the order of the steps matters. Units
 * gain nothing in the story battle used here, which is why the other tests open a Pvp one.
 */
#include "battle/unit/UnitBench.h"

using UnitEnergy = UnitBench;

TEST_F(UnitEnergy, AnOrdinaryStageGivesNone) {
    openBattle();
    VU5UnitLayer& wizard = tower(unit::Wizard);
    wizard.addEnergy(50);
    EXPECT_FLOAT_EQ(wizard.energy, 0);
}

TEST_F(UnitEnergy, WisdomQuickensItAndSlownessHoldsItBack) {
    openBattle(battleMode::Pvp);
    VU5UnitLayer& wizard = tower(unit::Wizard);
    // An intelligence of 100 adds half again, so 10 becomes 15.
    wizard.poet.intelligence = 100;
    wizard.addEnergy(10);
    EXPECT_FLOAT_EQ(wizard.energy, 15);

    // Even a huge negative bonus cannot push a gain below its plain amount: 15 + 10 = 25.
    wizard.energyRateBonus = -2000;
    wizard.addEnergy(10);
    EXPECT_FLOAT_EQ(wizard.energy, 25);

    wizard.slowTime = 100;
    // Slowness halves the 10, giving 25 + 5 = 30.
    wizard.energySlow = 0.5f;
    wizard.addEnergy(10);
    EXPECT_FLOAT_EQ(wizard.energy, 30);

    // Taking 80 from 30 stops at 0 and does not go negative.
    wizard.reduceEnergy(80);
    EXPECT_FLOAT_EQ(wizard.energy, 0);
}

TEST_F(UnitEnergy, AFullGaugeReadiesTheUltraAndShinesOnlyForThePlayer) {
    openBattle(battleMode::Pvp);
    for (bool side : {OwnSide, EnemySide}) {
        VU5UnitLayer& warlock = tower(unit::Warlock, 1, side);
        warlock.addEnergy(99);
        EXPECT_FALSE(warlock.ultraReady);
        // 99 + 5 would be 104; the gauge stops at 100.
        warlock.addEnergy(5);
        EXPECT_FLOAT_EQ(warlock.energy, 100);
        EXPECT_TRUE(warlock.ultraReady);
        // Works as a comparison because OwnSide is the true value of the flag: the icon shows for
        // the own tower and stays hidden for the enemy one, though both are ready.
        EXPECT_EQ(warlock.energyIcon->isVisible(), side);

        warlock.cleanEnergy();
        EXPECT_FLOAT_EQ(warlock.energy, 0);
        EXPECT_FALSE(warlock.ultraReady || warlock.energyIcon->isVisible());
    }
}
