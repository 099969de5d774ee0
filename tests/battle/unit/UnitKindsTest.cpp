/*
 * Pins down the rules that differ by unit kind on the bare bench: levels, armour, immunities,
 * action modes, bursts, curses and the small effects shown on a unit. Where a rule is counted in
 * ticks, the test calls the unit's timer method itself through runTicks, so no clock is involved.
 * Some values are fixed when a unit is made and others are read from the battle at each call; this
 * decides whether a test sets the battle's chapter, stage or difficulty before or after it makes
 * the unit.
 */
#include "battle/unit/UnitBench.h"
#include "util/CsvTools.h"

#include <set>

using UnitKinds = UnitBench;

TEST_F(UnitKinds, AnUnknownKindMakesNoUnit) {
    EXPECT_EQ(VU5UnitLayer::create(999, 1, 1, OwnSide, false), nullptr);
}

TEST_F(UnitKinds, TheGiftLevelStaysWithinTheLevelsOfTheKind) {
    // The gift level is one below the unit level, held within limits: level 0 gives 0 and not -1,
    // level 4 gives 3, and an archer of level 20 stops at 5.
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
        // Must be set before the monster is made, since the armour is already counted out when the
        // unit is returned.
        battle->difficulty = difficulty;
        EXPECT_EQ(monster(unit::GuardManArmor, power).goldArmor, charges) << power;
    }
}

TEST_F(UnitKinds, ASeedThatChangesLosesItsImmunitiesButStaysUncounted) {
    VU5UnitLayer& seed = monster(unit::Seed);
    // Asserted first, because the checks after clearProper would mean nothing if the seed had
    // never had these traits.
    ASSERT_TRUE(seed.immuneCharm && seed.immuneCrash && seed.stationary && seed.concealed);
    seed.clearProper();
    EXPECT_FALSE(seed.immuneCharm || seed.immuneCrash || seed.stationary || seed.concealed);
    EXPECT_TRUE(seed.notCounted);
}

TEST_F(UnitKinds, AGateStartsWithItsFixedHitPointsWhateverTheWave) {
    // The power of 900 is there to be ignored; the gate must still have 100.
    const VU5UnitLayer& gate = monster(unit::ConveyGate, 900);
    EXPECT_EQ(gate.hp, 100);
    EXPECT_FLOAT_EQ(gate.getHpMax(), 100);
}

TEST_F(UnitKinds, AUnitActsWhenItHasCountedItsInterval) {
    openBattle();
    // The plain unit has an interval of 120, which takes 120 calls at speed 1 and 40 at speed 3.
    for (const auto& [speed, ticks] : {std::pair{1, 120}, {3, 40}}) {
        VU5UnitLayer& wizard = plain(tower(unit::Wizard));
        wizard.actionCount = 0;
        int counted = 0;
        // The bound of 1000 ends the loop if the unit never becomes ready, so that a mistake fails
        // the test instead of hanging it.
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
    // The first call, while aiming, lowers the cooldown from 10 to 9 and leaves the count alone.
    // The second, with the stun added, changes neither.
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
    // Stages count from 0, so 1 is the second stage. The bandit is kept while the stage changes,
    // which shows that the mode is worked out anew at each call.
    battle->stage = 1;
    EXPECT_EQ(bandit.actionMode(), actionMode::None);
    battle->stage = 2;
    EXPECT_EQ(bandit.actionMode(), actionMode::Melee);
}

TEST_F(UnitKinds, TheCleaveCardPassesOverRiders) {
    openBattle(battleMode::Dungeon);
    // Both towers get the same card value, but the rider keeps its charge instead of changing to
    // the cleave.
    for (const auto& [type, mode] :
         {std::pair{unit::Berserker, actionMode::Cleave}, {unit::Cavalry, actionMode::Charge}}) {
        VU5UnitLayer& fighter = tower(type);
        fighter.resetDProper(dproper::ExtraTargets, 2);
        EXPECT_EQ(fighter.actionMode(), mode);
    }
}

TEST_F(UnitKinds, ATimedBombCountsDownOnlyWhileItsCarrierWalks) {
    openBattle();
    VU5UnitLayer& carrier = monster(unit::Cateran);
    carrier.bombDamage = 300;
    carrier.bombArmed = true;
    carrier.bombEffect(true);
    carrier.standing = true;
    // A hundred ticks of standing would be more than enough to set the bomb off if they counted;
    // it then takes 59 + 1 = 60 ticks of walking.
    runTicks(carrier, &VU5UnitLayer::bombTimeThread, 100);
    EXPECT_TRUE(carrier.bombArmed);
    carrier.standing = false;
    runTicks(carrier, &VU5UnitLayer::bombTimeThread, 59);
    EXPECT_TRUE(carrier.bombArmed);
    runTicks(carrier, &VU5UnitLayer::bombTimeThread, 1);
    EXPECT_FALSE(carrier.bombArmed);
    EXPECT_EQ(carrier.bombSprite, nullptr);
}

TEST_F(UnitKinds, AGuardKeepsItsPlainShapeUnderTheArmourWhereNoWolvesAreYet) {
    const struct {
        int armoured, stage;
        bool boss;
        // The kind expected from getWolfType. An armoured guard gets its plain shape on the early
        // stages, and the officer keeps his as a boss even on stage 8, where the cateran already
        // becomes a wolf.
        int plain;
    } cases[] = {{unit::GuardManArmor, 0, false, unit::GuardMan},   {unit::CenturionArmor, 2, false, unit::Centurion},
                 {unit::GuardFeteArmor, 1, false, unit::GuardFete}, {unit::OfficerArmor, 2, false, unit::Officer},
                 {unit::OfficerArmor, 8, true, unit::Officer},      {unit::Cateran, 8, false, unit::Wolf}};
    openBattle();
    for (const auto& [armoured, stage, boss, plain] : cases) {
        battle->stage = stage;
        VU5UnitLayer& guard = monster(armoured);
        guard.isBoss = boss;
        // Asks thirty times, so that a choice that goes wrong only now and then is still likely to
        // be caught.
        for (int roll = 0; roll < 30; ++roll)
            EXPECT_EQ(guard.getWolfType(), plain) << armoured << " on stage " << stage;
    }
}

TEST_F(UnitKinds, TheGoldArmourCountShowsForEveryHitUpToTwentyAndThenOnFives) {
    const struct {
        int charges;
        bool forced, shown;
    } cases[] = {{20, false, true}, {1, false, true}, {21, false, false}, {25, false, true}, {23, true, true}};
    openBattle();
    VU5UnitLayer& guard = monster(unit::GuardManArmor, 400);
    ASSERT_NE(guard.goldArmorSprite, nullptr);
    for (const auto& [charges, forced, shown] : cases) {
        guard.goldArmor = charges;
        guard.showGoldArmorEffect(forced);
        EXPECT_EQ(guard.goldArmorSprite->isVisible(), shown) << charges;
        EXPECT_EQ(guard.goldArmorLabel->isVisible(), shown) << charges;
    }
}

TEST_F(UnitKinds, EachBowBurstsForItsOwnTime) {
    const struct {
        // For the loyal bow, level 4 raises 60 ticks to 72, and Pvp halves those to 36.
        int type, level, mode, ticks;
    } cases[] = {{unit::LoyalBow, 4, battleMode::Story, 72},
                 {unit::LoyalBow, 4, battleMode::Pvp, 36},
                 {unit::LoyalBow, 1, battleMode::Story, 60},
                 {unit::GundamBow, 1, battleMode::Pvp, 50},
                 {unit::LionHeart, 1, battleMode::Story, 46}};
    for (const auto& [type, level, mode, ticks] : cases) {
        openBattle(mode);
        VU5UnitLayer& bow = tower(type, level);
        // Guards the table itself: the rows of level 4 must have a gift level of at least 3 and
        // the others must not, or the expected ticks would be compared for the wrong case.
        ASSERT_EQ(bow.getGiftLevel() >= 3, level == 4) << type;
        bow.startBurst();
        EXPECT_TRUE(bow.bursting);
        EXPECT_EQ(bow.burstTime, ticks) << type << " at level " << level;
        bow.endBurst();
        EXPECT_EQ(bow.burstCooldown, 20);
    }
}

TEST_F(UnitKinds, APvpBerserkerRestsSixtyTicksOfGameTimeBeforeItCanRageAgain) {
    for (const int mode : {battleMode::Story, battleMode::Pvp}) {
        openBattle(mode);
        VU5UnitLayer& berserker = tower(unit::Berserker);
        berserker.berserking = true;
        berserker.unBerserk();
        EXPECT_EQ(berserker.cantBerserk, mode == battleMode::Pvp);
        // After 59 ticks the Pvp lock must still hold, and the sixtieth lifts it. In a story
        // battle there is no lock, and running the timer must not create one.
        runTicks(berserker, &VU5UnitLayer::cantBerserkThread, 59);
        EXPECT_EQ(berserker.cantBerserk, mode == battleMode::Pvp);
        runTicks(berserker, &VU5UnitLayer::cantBerserkThread, 1);
        EXPECT_FALSE(berserker.cantBerserk);
    }
}

TEST_F(UnitKinds, OnlyTheOwnFightingTowersOfTheSeaBreatheBubbles) {
    openBattle();
    // Set before the towers are made, because the overlay is looked for straight after creation.
    // The chapter after the sea shows that the rule does not carry on to later ones.
    battle->chapter = chapters::Sea;
    EXPECT_TRUE(tower(unit::Archer).bubbleOverlay);
    EXPECT_FALSE(tower(unit::Archer, 1, EnemySide).bubbleOverlay);
    // Held here by Strong because a display figure does not pass through the bench, which keeps
    // only the units it makes itself.
    const Strong<VU5UnitLayer> figure = VU5UnitLayer::createForDisplay(unit::Archer);
    EXPECT_FALSE(figure->bubbleOverlay);
    battle->chapter = chapters::Sea + 1;
    EXPECT_FALSE(tower(unit::Archer).bubbleOverlay);
}

TEST_F(UnitKinds, ACursedTowerTurnsIntoTheSkeletonOfItsKind) {
    // Written as plain type numbers: twelve towers fall onto six skeleton kinds, so several towers
    // share one skeleton.
    const struct {
        int tower, skeleton;
    } cases[] = {{38, 1011}, {13, 1011}, {11, 1010}, {14, 1010}, {61, 1010}, {64, 1010},
                 {65, 1010}, {1, 1012},  {20, 1013}, {25, 1013}, {30, 1014}, {10, 1009}};
    for (const auto& [type, skeleton] : cases)
        EXPECT_EQ(tower(type).getSkeletonType(), skeleton) << type;
}

TEST_F(UnitKinds, TheCurseLeavesAStealthyTowerFaint) {
    for (const bool sneaking : {false, true}) {
        VU5UnitLayer& cursed = tower(unit::Archer);
        cursed.sneaking = sneaking;
        // Starts from fully transparent, so both 140 and 255 must have been set by skeletonEnd.
        cursed.image->setOpacity(0);
        cursed.skeletonEnd();
        EXPECT_EQ(cursed.image->getOpacity(), sneaking ? 140 : 255);
    }
}

TEST_F(UnitKinds, TheSkeletonKingNeverLocksATowerTwice) {
    openBattle();
    VU5UnitLayer& king = monster(unit::SkeletonKing);
    VU5UnitLayer& caged = tower(unit::Archer);
    VU5UnitLayer& free = tower(unit::Wizard);
    // With one of the two towers already locked, a single target is left, and each of the five
    // casts must name the free one.
    caged.inBonePrison = true;
    for (int cast = 0; cast < 5; ++cast) {
        const UnitList targets = king.getTargetsWillBeBonePrison();
        EXPECT_EQ(targets.size(), 1);
        EXPECT_EQ(targets[0], &free);
    }
}

TEST_F(UnitKinds, ThePetSpeaksOfEachKindOnItsSideOnceBesideItsGeneralLines) {
    openBattle();
    VU5UnitLayer& owner = tower(unit::Archer);
    // Type 32 stands twice but may bring its line only once, and the enemy wizard below must bring
    // none.
    for (const int type : {32, 32, 60, 35, 59, 63, 72})
        tower(type);
    tower(unit::Wizard, 1, EnemySide);
    std::set<std::string> expected;
    for (int row = 1603; row <= 1634; ++row)
        expected.insert(allText(row));
    for (const int row : {1658, 1660})
        expected.insert(allText(row));
    // The 32 general rows and the two extra ones make 34 only if all the texts differ; two equal
    // texts would merge in the set and hide a missing line.
    ASSERT_EQ(expected.size(), 34u);
    std::set<std::string> heard;
    // Lines are gathered over many calls, since one call returns one line; 3000 calls for 34 lines
    // make it very unlikely that one is missed by chance.
    for (int line = 0; line < 3000; ++line)
        heard.insert(owner.getMorteSpeak());
    EXPECT_EQ(heard, expected);
}

TEST_F(UnitKinds, AGroupOfThreeOrMoreShowsItsCountBesideTheComboMark) {
    for (const int count : {2, 3, 10}) {
        VU5UnitLayer& linked = tower(unit::Archer);
        linked.connectEffect(count);
        EXPECT_TRUE(linked.connectMark->isVisible());
        // A pair shows the mark alone; from three on the number joins it, as in "x3".
        EXPECT_EQ(linked.connectLabel->isVisible(), count >= 3) << count;
        if (count >= 3)
            EXPECT_EQ(linked.connectLabel->getChildByName<Text>("text")->getString(), "x" + std::to_string(count));
    }
}

TEST_F(UnitKinds, ABounceThatIsPlayingIgnoresTheNext) {
    VU5UnitLayer& bouncer = tower(unit::Archer);
    bouncer.showBounceEffect();
    ASSERT_TRUE(bouncer.bounceShowing);
    // Counted after the first bounce, so that a second one started on top of it would show as a
    // higher number.
    const int actions = bouncer.bounceOverlay->getNumberOfRunningActions();
    bouncer.showBounceEffect();
    EXPECT_EQ(bouncer.bounceOverlay->getNumberOfRunningActions(), actions);
}
