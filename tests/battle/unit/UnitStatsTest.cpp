/*
 * Checks the figures a unit reports for damage, health, armour, defence, action interval and
 * range. A test makes a unit with tower() or monster(), often evens it out with plain() so that
 * results start from round values, then sets a few fields and asks a getter. Where mode,
 * difficulty, wave or side matters, openBattle() comes first, because the getters then draw on the
 * shared battle. The last two tests take units from createForDisplay() instead, which must give
 * usable figures with no battle and stay apart from one that is open.
 */
#include "battle/unit/UnitBench.h"

using UnitStats = UnitBench;

TEST_F(UnitStats, TheLeadingAttributeAddsToTheDamage) {
    // The three attributes are set to different values so that the result shows what counted.
    // Starting from 100, a LoyalBow gains its 20 dexterity, a GundamBow its 10 strength and a
    // Wizard its 40 intelligence.
    const struct {
        int type;
        float damage;
    } cases[] = {{unit::HeavySwordman, 110}, {unit::LoyalBow, 120}, {unit::GundamBow, 110},
                 {unit::Wizard, 140},        {unit::Arcanist, 120}, {unit::Shaman, 220}};
    for (const auto& [type, damage] : cases) {
        VU5UnitLayer& unit = plain(tower(type));
        unit.poet.strength = 10;
        unit.poet.dexterity = 20;
        unit.poet.intelligence = 40;
        EXPECT_FLOAT_EQ(unit.getDemage(), damage) << type;
    }
}

TEST_F(UnitStats, FlatDamageComesBeforeTheFactorsAndWeaknessNeverHeals) {
    VU5UnitLayer& wizard = plain(tower(unit::Wizard));
    wizard.bonusDemage = 20;
    wizard.demagePercent = 50;
    wizard.weakRate = 0.25f;
    // The flat bonus goes in first: (100 + 20) * 1.5 = 180, and a quarter less is 135. Adding the
    // 20 last would give 132.5.
    EXPECT_FLOAT_EQ(wizard.getDemage(), 135);
    wizard.weakRate = 1.5f;
    // A weakness of 1.5 would turn the product into -90, so the result stops at zero.
    EXPECT_FLOAT_EQ(wizard.getDemage(), 0);
}

TEST_F(UnitStats, AKnightsTeamChargeStrikesAtItsUltrasRateOrAsUsual) {
    for (const int type : {unit::Cavalry, unit::HolyKnight}) {
        VU5UnitLayer& knight = plain(tower(type));
        knight.teamCharging = true;
        // The rate still has its initial value here, and charging alone must leave the damage as
        // it was instead of multiplying it by nothing.
        EXPECT_FLOAT_EQ(knight.getDemage(), 100) << type << ", its ultra not learned";
        knight.teamChargeRate = 2.5f;
        EXPECT_FLOAT_EQ(knight.getDemage(), 250) << type;
    }
}

TEST_F(UnitStats, PiratesMultiplyInAStageAndAddUpAgainstPlayers) {
    // At rate 3 and level 2 a stage gives 100 * 3 * 3 = 900, while the same pirate against players
    // reaches 200.
    for (const auto& [mode, damage] : {std::pair{battleMode::Story, 900}, {battleMode::Pvp, 200}}) {
        openBattle(mode);
        VU5UnitLayer& pirate = plain(tower(unit::Pirate));
        pirate.pirateRate = 3;
        pirate.pirateLevel = 2;
        EXPECT_FLOAT_EQ(pirate.getDemage(), damage);
    }
}

TEST_F(UnitStats, MonstersGrowWithPowerAndDifficultyButARaisedSkeletonDoesNot) {
    openBattle();
    VU5UnitLayer& skeleton = monster(unit::SkeletonFighter, 30);
    // This must be read before plain() evens out the numbers: at power 30 the starting health is
    // twice the basic value.
    EXPECT_EQ(skeleton.hp, 2 * skeleton.model.getBasicHp());

    plain(skeleton);
    battle->difficulty = difficulties::Elite;
    // From 1000, Elite adds 35 percent and Hell 70. The getter follows the difficulty at the
    // moment of the call, so the same unit can be asked twice.
    EXPECT_FLOAT_EQ(skeleton.getHpMax(), 1350);
    battle->difficulty = difficulties::Hell;
    EXPECT_FLOAT_EQ(skeleton.getHpMax(), 1700);

    // The battle is still on Hell, yet a reborn unit with a master falls back to the bare 1000.
    skeleton.rebornUnit = true;
    skeleton.master = &tower(unit::DeathEater);
    EXPECT_FLOAT_EQ(skeleton.getHpMax(), 1000);
}

TEST_F(UnitStats, ArmourOfMonstersFollowsTheirPower) {
    // At power 30 these come to 20 and 25 points of armour for each point of power; a Cateran gets
    // none.
    EXPECT_EQ(monster(unit::Exploder, 30).armour, 600);
    EXPECT_EQ(monster(unit::GangArmour, 30).armour, 750);
    EXPECT_EQ(monster(unit::Cateran, 30).armour, 0);
}

TEST_F(UnitStats, DefenceAndReductionStayInTheirBounds) {
    VU5UnitLayer& wizard = tower(unit::Wizard, 4);
    EXPECT_FLOAT_EQ(wizard.getDefense(), 30);
    wizard.fragileAmount = 50;
    // 30 - 50 would be negative, so defence ends at zero.
    EXPECT_FLOAT_EQ(wizard.getDefense(), 0);

    VU5UnitLayer& shielded = monster(unit::SkeletonShielded);
    EXPECT_FLOAT_EQ(shielded.getRemit(), 700);
    shielded.remitBonus = 500;
    // 700 + 500 is over the limit and is cut to 1000. Sheep form then overrides the lot, even with
    // the bonus still set.
    EXPECT_FLOAT_EQ(shielded.getRemit(), 1000);
    shielded.sheepForm = true;
    EXPECT_FLOAT_EQ(shielded.getRemit(), 0);
}

TEST_F(UnitStats, StatesChangeTheInterval) {
    const struct {
        const char* state;
        int type;
        // A lambda without captures converts to this plain function pointer, so a row can carry
        // its own change to the unit.
        void (*apply)(VU5UnitLayer&);
        int interval;
    } cases[] = {
        {"plain", unit::Wizard, [](VU5UnitLayer&) {}, 120},
        {"dexterous", unit::Wizard, [](VU5UnitLayer& unit) { unit.poet.dexterity = 100; }, 92},
        {"slowed", unit::Wizard, [](VU5UnitLayer& unit) { unit.actionSlowRate = 0.5f; }, 240},
        {"inked", unit::Wizard, [](VU5UnitLayer& unit) { unit.inkTime = 1; }, 360},
        {"berserk", unit::Berserker, [](VU5UnitLayer& unit) { unit.berserking = true; }, 26},
        {"charged", unit::Conjurer, [](VU5UnitLayer& unit) { unit.lightingPoints = 100; }, 24},
        {"old soul", unit::SoulMage, [](VU5UnitLayer& unit) { unit.soulLevel = 500; }, 20},
        {"at the floor", unit::Wizard, [](VU5UnitLayer& unit) { unit.runeStrength = 1000; }, 5},
        {"riot ignores ink", unit::Wizard, [](VU5UnitLayer& unit) { unit.inkTime = unit.magicRiotOn = true; }, 15},
    };
    // The plain interval is 120 and results are whole numbers: 100 dexterity gives 120 / 1.3, cut
    // to 92, a slow of 0.5 doubles it and ink triples it. No state can push it under 5. In the
    // last row the chained assignment also sets inkTime to 1, which would show as a longer
    // interval if riot did not override it.
    for (const auto& [state, type, apply, interval] : cases) {
        VU5UnitLayer& unit = plain(tower(type));
        apply(unit);
        EXPECT_EQ(unit.getActionMax(), interval) << state;
    }
}

TEST_F(UnitStats, TreesAndWisdomLengthenTheRange) {
    VU5UnitLayer& sniper = plain(tower(unit::Sniper));
    sniper.onTree = true;
    EXPECT_FLOAT_EQ(sniper.getAttackRange(), 300);

    VU5UnitLayer& shaman = plain(tower(unit::Shaman));
    shaman.poet.intelligence = 15;
    EXPECT_FLOAT_EQ(shaman.getAttackRange(), 230);
}

TEST_F(UnitStats, AMoodStrengthensADragonInThreeSteps) {
    constexpr int Angry = 0;
    VU5UnitLayer& dragon = plain(tower(unit::FrostDragon));
    dragon.dragonMoodType = Angry;
    // The pairs sit on both sides of the two limits: 100 and 250 still belong to the lower step,
    // 101 and 251 to the next.
    for (const auto& [mood, damage] : {std::pair{100, 110}, {101, 120}, {250, 120}, {251, 140}}) {
        dragon.dragonMood = mood;
        EXPECT_FLOAT_EQ(dragon.getDemage(), damage) << mood;
    }
    // The mood is still 251 here, so this shows that this mood type leaves health alone.
    EXPECT_FLOAT_EQ(dragon.getHpMax(), 1000);
}

TEST_F(UnitStats, ACardForOneWaveCountsOnlyInThatWave) {
    openBattle(battleMode::Dungeon);
    VU5UnitLayer& wizard = plain(tower(unit::Wizard));
    wizard.resetDProper(dproper::DamagePercent, 100);
    const int thisWave = battle->getWave();

    wizard.resetDproperTemporary(dproper::Damage, 15, thisWave + 1);
    // The lasting card doubles 100 to 200; the 15 belongs to the next wave and is not counted yet.
    EXPECT_FLOAT_EQ(wizard.getDemage(), 200);
    wizard.updateContin();
    // updateContin() must keep a card whose wave is still to come.
    EXPECT_FLOAT_EQ(wizard.getDProperTemporary(dproper::Damage).value, 15);

    wizard.resetDproperTemporary(dproper::Damage, 15, thisWave);
    // The flat 15 is added before the doubling: (100 + 15) * 2 = 230. The next updateContin() uses
    // the card up.
    EXPECT_FLOAT_EQ(wizard.getDemage(), 230);
    wizard.updateContin();
    EXPECT_FLOAT_EQ(wizard.getDemage(), 200);
}

TEST_F(UnitStats, SharedIntelligenceDoesNotChain) {
    openBattle(battleMode::Dungeon);
    VU5UnitLayer& first = tower(unit::Wizard);
    VU5UnitLayer& second = tower(unit::Warlock);
    first.poet.intelligence = 100;
    second.poet.intelligence = 40;
    for (VU5UnitLayer* mage : {&first, &second})
        mage->resetDProper(dproper::SharedIntelligence, 50);
    // Shares are taken from the other's own intelligence: 100 + 40 / 2 = 120 and 40 + 100 / 2 =
    // 90. Sharing the already raised 120 would give the second mage 100.
    EXPECT_FLOAT_EQ(first.getInt(), 120);
    EXPECT_FLOAT_EQ(second.getInt(), 90);
}

TEST_F(UnitStats, EveryKindCanBeShownWithoutABattle) {
    for (int type = 0; type < 2 * unit::FirstEnemy; ++type) {
        // The numbering has gaps, and a number without a model cannot be shown.
        if (!global().getModel(type))
            continue;
        const Strong<VU5UnitLayer> shown = VU5UnitLayer::createForDisplay(type, 11, 10, {});
        // isfinite() catches a division by zero or a missing factor, which a comparison with zero
        // alone would let through as infinity.
        for (float stat : {shown->getDemage(), shown->getHpMax(), shown->getAttackRange(), shown->getDefense(),
                           shown->getCritRate(), shown->getDodge(), shown->getEnergyRate()})
            EXPECT_TRUE(std::isfinite(stat) && stat >= 0) << type;
        EXPECT_GE(shown->getActionMax(), 5) << type;
        EXPECT_EQ(shown->armour, 0) << type;
    }
}

TEST_F(UnitStats, AUnitOnAPanelIgnoresTheBattleBehindIt) {
    openBattle();
    battle->ownSide->forgeFighter = 50;
    const Strong<VU5UnitLayer> shown = VU5UnitLayer::createForDisplay(unit::Berserker, 1, 1, {});
    EXPECT_FLOAT_EQ(plain(*shown).getDemage(), 100);
    // The control for the line above: the same forge bonus does reach a Berserker on the field,
    // 100 * 1.5.
    EXPECT_FLOAT_EQ(plain(tower(unit::Berserker)).getDemage(), 150);

    VU5UnitLayer::createForDisplay(unit::SoulMage, 1, 1, {});
    // Making a unit for a panel must not register it with the player's side either.
    EXPECT_FALSE(battle->ownSide->hasSoulMage);
}
