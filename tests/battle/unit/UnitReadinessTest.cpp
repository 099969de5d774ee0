/*
 * Asks the isReadyTo... predicates of many unit kinds whether a skill may be used, after putting
 * counters, wounds and hindrances into the unit by hand. Tables of member pointers let one loop
 * run the same checks over unrelated skills: a row names the kind, the predicate and the field to
 * change, and UnitBench supplies the unit through tower or monster. Most tests need no battle,
 * because a predicate only reads the unit's state; the last one opens a battle and runs
 * logicThreadTen to see the counters grow.
 */
#include "battle/unit/UnitBench.h"

// When a monster's own skills, and a few of the towers', are ready to be used.

using UnitReadiness = UnitBench;

namespace {

using Predicate = bool (VU5UnitLayer::*)() const;
using Counter = float VU5UnitLayer::*;

/// A skill whose counter grows to a threshold, or whose countdown runs down to 0.
struct Timed {
    // Used only as a trace label, to tell which row failed.
    const char* skill;
    int type;
    Predicate isReady;
    // A pointer to the member, not a value, so the loop can write the counter of whichever unit it
    // has just been given.
    Counter counter;
    float threshold;        ///< when `limit` is null
    // When this is set, the row's threshold is ignored, and the rows that use it carry 0 there.
    Counter limit;          ///< the unit's own threshold, drawn when it is made
    bool countdown;         ///< ready at 0 and below
    // The rows for demons and plumes switch this off; the others leave it at its default.
    bool needsToAct = true; ///< a held or stunned unit waits
};

// A null member pointer tests as false, which makes the loop fall back on the row's fixed
// threshold.
constexpr Counter NoLimit = nullptr;

// A kind may have several rows, as the Devil has for burning earth and meteor, because its skills
// keep separate counters. Fly gear and grenade are the countdowns; for them the 0 is a real
// threshold, reached from above.
const Timed timedSkills[] = {
    {"fly gear", unit::ShakeMachine, &VU5UnitLayer::isReadyToFlyGear, &VU5UnitLayer::flyGearCountdown, 0, NoLimit,
     true},
    {"grenade", unit::GnomesGrenadier, &VU5UnitLayer::isReadyToFireGrenade, &VU5UnitLayer::grenadeCountdown, 0, NoLimit,
     true},
    {"frost ring", unit::IceWizard, &VU5UnitLayer::isReadyToFrostRing, &VU5UnitLayer::frostRingCount, 0,
     &VU5UnitLayer::frostRingLimit, false},
    {"witchcraft", unit::FrostWitch, &VU5UnitLayer::isReadyToTransMonster, &VU5UnitLayer::transMonsterCount, 3000,
     NoLimit, false},
    {"snowball", unit::SnowMonster, &VU5UnitLayer::isReadyToFireSnowBall, &VU5UnitLayer::snowBallCount, 0,
     &VU5UnitLayer::snowBallLimit, false},
    {"ice seal", unit::SnowMonsterKing, &VU5UnitLayer::isReadyToIceSeal, &VU5UnitLayer::iceSealCount, 6000, NoLimit,
     false},
    {"ice storm", unit::FrostGoddess, &VU5UnitLayer::isReadyToIceStorm, &VU5UnitLayer::iceStormCount, 0,
     &VU5UnitLayer::iceStormLimit, false},
    {"demon skin", unit::VoidGuard, &VU5UnitLayer::isReadyToDemonSkin, &VU5UnitLayer::demonSkinCount, 3000, NoLimit,
     false},
    {"charm", unit::Succubus, &VU5UnitLayer::isReadyToSuccubus, &VU5UnitLayer::succubusCount, 3000, NoLimit, false},
    {"hell fire", unit::DemonLord, &VU5UnitLayer::isReadyToHellFireAside, &VU5UnitLayer::hellFireCount, 1500, NoLimit,
     false},
    {"shock wave", unit::Quinta, &VU5UnitLayer::isReadyToQuitaWave, &VU5UnitLayer::quintaWaveCount, 3000, NoLimit,
     false},
    {"soldiers", unit::GhostGreat, &VU5UnitLayer::isReadyToCallSoldier, &VU5UnitLayer::callSoldierCount, 0,
     &VU5UnitLayer::callSoldierLimit, false},
    {"demons", unit::GhostSummon, &VU5UnitLayer::isReadyToCallDemon, &VU5UnitLayer::callDemonCount, 2000, NoLimit,
     false, false},
    {"doom", unit::Wardeath, &VU5UnitLayer::isReadyToFireCountdownDead, &VU5UnitLayer::countdownDeadCount, 2500,
     NoLimit, false},
    {"miasma", unit::Plague, &VU5UnitLayer::isReadyToFireMiasma, &VU5UnitLayer::miasmaCount, 3000, NoLimit, false},
    {"war", unit::Warfare, &VU5UnitLayer::isReadyToFireHotWar, &VU5UnitLayer::hotWarCount, 0,
     &VU5UnitLayer::hotWarLimit, false},
    {"fist", unit::DevilLeftArm, &VU5UnitLayer::isReadyToHotWave, &VU5UnitLayer::hotWaveCount, 1500, NoLimit, false},
    {"burning earth", unit::Devil, &VU5UnitLayer::isReadyToBurningEarth, &VU5UnitLayer::burningEarthCount, 0,
     &VU5UnitLayer::burningEarthLimit, false},
    {"meteor", unit::Devil, &VU5UnitLayer::isReadyToDevilMeteor, &VU5UnitLayer::devilMeteorCount, 6000, NoLimit, false},
    {"armour smith", unit::IronsmithWolf, &VU5UnitLayer::isReadyToIronSmith, &VU5UnitLayer::ironSmithCount, 2000,
     NoLimit, false},
    {"rune", unit::MagicDragon, &VU5UnitLayer::isReadyToMagicRune, &VU5UnitLayer::magicRuneCount, 350, NoLimit, false},
    {"riot", unit::MagicDragon, &VU5UnitLayer::isReadyToMagicRiot, &VU5UnitLayer::magicRiotCount, 700, NoLimit, false},
    {"storm", unit::MagicDragon, &VU5UnitLayer::isReadyToMagicStorm, &VU5UnitLayer::magicStormCount, 380, NoLimit,
     false},
    {"blink", unit::MagicDragon, &VU5UnitLayer::isReadyToMagicBlink, &VU5UnitLayer::magicBlinkCount, 250, NoLimit,
     false},
    {"nether", unit::MagicDragon, &VU5UnitLayer::isReadyToTwisteNether, &VU5UnitLayer::twistNetherCharge, 1400, NoLimit,
     false},
    {"raise a mate", unit::Minister, &VU5UnitLayer::isReadyToRebornTeamMate, &VU5UnitLayer::rebornMateCount, 1200,
     NoLimit, false},
    {"plumes", unit::Archer, &VU5UnitLayer::isReadyToPlumeDemageAddition, &VU5UnitLayer::plumeCount, 100, NoLimit,
     false, false},
};

} // namespace

TEST_F(UnitReadiness, ASkillIsReadyAtItsThresholdAndWaitsWhileTheUnitIsHeld) {
    for (const Timed& row : timedSkills) {
        SCOPED_TRACE(row.skill);
        // Types below FirstEnemy are towers, so the type alone decides how the unit is made.
        VU5UnitLayer& unit = row.type < unit::FirstEnemy ? tower(row.type) : monster(row.type);
        // The limit is read from this very unit, since two units of one kind may have drawn
        // different ones.
        const float threshold = row.limit ? unit.*row.limit : row.threshold;
        // "Not yet" lies on opposite sides for the two sorts of counter. For charm, with 3000, the
        // values tried are 2999, 3000 and 3005; for the grenade countdown they are 1, 0 and -5.
        const float notYet = row.countdown ? threshold + 1 : threshold - 1;
        const float beyond = row.countdown ? threshold - 5 : threshold + 5;
        // Writes the counter before each question, so no answer depends on the value tried before.
        // The brackets around unit.*row.isReady are needed because a call binds tighter than the
        // member pointer operator.
        const auto readyAt = [&](float value) {
            unit.*row.counter = value;
            return (unit.*row.isReady)();
        };
        EXPECT_FALSE(readyAt(notYet));
        // The threshold itself already counts as ready, so the comparison in the predicate must
        // include equality.
        EXPECT_TRUE(readyAt(threshold));
        EXPECT_TRUE(readyAt(beyond));
        // Stunning comes last because it is not undone. The same counter value that was ready a
        // moment ago must now be refused, except for skills that do not need the unit to act.
        unit.stunned = true;
        EXPECT_EQ(readyAt(threshold), !row.needsToAct);
    }
}

// Both ends of a range are allowed. The ice seal counter starts between 4500 and 5500 and is ready
// at 6000, so a new monster has between 500 and 1500 still to gather.
TEST_F(UnitReadiness, TheDrawnThresholdsAndStartsLieInTheirRanges) {
    const struct {
        const char* value;
        Counter counter;
        float least, most;
    } ranges[] = {
        {"fly gear", &VU5UnitLayer::flyGearCountdown, 1300, 1700},
        {"grenade", &VU5UnitLayer::grenadeCountdown, 1000, 1400},
        {"frost ring", &VU5UnitLayer::frostRingLimit, 700, 1200},
        {"snowball", &VU5UnitLayer::snowBallLimit, 800, 1200},
        {"ice seal", &VU5UnitLayer::iceSealCount, 4500, 5500},
        {"ice storm", &VU5UnitLayer::iceStormLimit, 1600, 2000},
        {"soldiers", &VU5UnitLayer::callSoldierLimit, 3500, 3999},
        {"war", &VU5UnitLayer::hotWarLimit, 3000, 3500},
        {"burning earth", &VU5UnitLayer::burningEarthLimit, 4000, 4500},
    };
    // The values are drawn at random, so one unit would prove little; twenty give a value outside
    // the range more chances to show.
    for (int made = 0; made < 20; ++made) {
        // An ordinary Cateran serves for all rows, which means these fields are drawn for it too,
        // although the skills belong to other kinds.
        const VU5UnitLayer& unit = monster(unit::Cateran);
        for (const auto& [value, counter, least, most] : ranges) {
            EXPECT_GE(unit.*counter, least) << value;
            EXPECT_LE(unit.*counter, most) << value;
            // Equality with its own floor shows that the draw gives whole numbers, although the
            // fields are floats.
            EXPECT_EQ(unit.*counter, std::floor(unit.*counter)) << value;
        }
    }
}

// Each pair of shares lies close around the point where the skill is released. For the Psyker that
// point falls by a quarter with each knight raised: 0.75 at first, 0.5 with two raises left and
// 0.25 with one. A skill thus comes back at ever deeper wounds instead of firing repeatedly at the
// same one.
TEST_F(UnitReadiness, WoundsDecideTheSkillsThatSaveAMonster) {
    const struct {
        const char* state;
        int type;
        std::function<void(VU5UnitLayer&)> setUp;
        Predicate isReady;
        float readyShare, notYetShare;
    } cases[] = {
        {"blue tree", unit::TreeBlue, nullptr, &VU5UnitLayer::isTreeBlueReadytoBind, 0.5f, 0.51f},
        {"three barrels", unit::BlueSailor, nullptr, &VU5UnitLayer::isReadyToBucket, 0.79f, 0.81f},
        {"two barrels", unit::BlueSailor, [](VU5UnitLayer& pirate) { pirate.bucketCharges = 2; },
         &VU5UnitLayer::isReadyToBucket, 0.49f, 0.51f},
        {"one barrel", unit::BlueSailor, [](VU5UnitLayer& pirate) { pirate.bucketCharges = 1; },
         &VU5UnitLayer::isReadyToBucket, 0.19f, 0.21f},
        {"rum", unit::BarmanRed, nullptr, &VU5UnitLayer::isReadyToRum, 0.5f, 0.51f},
        {"first knight", unit::Psyker, nullptr, &VU5UnitLayer::isReadyToRebornKnight, 0.75f, 0.76f},
        {"second knight", unit::Psyker, [](VU5UnitLayer& psyker) { psyker.knightRaisesLeft = 2; },
         &VU5UnitLayer::isReadyToRebornKnight, 0.5f, 0.51f},
        {"last knight", unit::Psyker, [](VU5UnitLayer& psyker) { psyker.knightRaisesLeft = 1; },
         &VU5UnitLayer::isReadyToRebornKnight, 0.25f, 0.26f},
    };
    for (const auto& [state, type, setUp, isReady, readyShare, notYetShare] : cases) {
        SCOPED_TRACE(state);
        VU5UnitLayer& unit = plain(monster(type));
        // Rows with a null setUp test the unit as it was made, and calling an empty std::function
        // would throw.
        if (setUp)
            setUp(unit);
        // Rounded, not cut off, since a float product just below a whole number would otherwise
        // lose a hit point and could land on the wrong side of the limit.
        unit.hp = static_cast<int>(std::lround(unit.getHpMax() * notYetShare));
        EXPECT_FALSE((unit.*isReady)());
        unit.hp = static_cast<int>(std::lround(unit.getHpMax() * readyShare));
        EXPECT_TRUE((unit.*isReady)());
    }
}

// The rows lie one hit point apart, so the tiny error in the product decides the result: with
// three barrels 800 of 1000 is refused and 799 accepted, while with two barrels exactly 500 is
// accepted. A change in the order or the precision of the calculation can move these limits.
TEST_F(UnitReadiness, ABarrelPirateWeighsHisWoundsInDoublePrecision) {
    // 0.3 x 3 - 0.1 and 0.3 x 1 - 0.1 fall just short of 0.8 and 0.2, while 0.3 x 2 - 0.1 is 0.5 itself.
    const struct {
        float barrels;
        int hp;
        bool ready;
    } cases[] = {{3, 800, false}, {3, 799, true}, {2, 500, true}, {2, 501, false}, {1, 200, false}, {1, 199, true}};
    for (const auto& [barrels, hp, ready] : cases) {
        VU5UnitLayer& pirate = plain(monster(unit::BlueSailor));
        // The hp values in the table stand for shares only if the maximum is 1000, so the test
        // stops here if it is not.
        ASSERT_EQ(pirate.getHpMax(), 1000);
        pirate.bucketCharges = barrels;
        pirate.hp = hp;
        EXPECT_EQ(pirate.isReadyToBucket(), ready) << barrels << " barrels at " << hp;
    }
}

TEST_F(UnitReadiness, ABadlyWoundedMonsterStillWaitsForWhatStopsItsSkill) {
    const struct {
        const char* state;
        int type;
        std::function<void(VU5UnitLayer&)> setUp;
        Predicate isReady;
    } cases[] = {
        {"blue tree binding", unit::TreeBlue, [](VU5UnitLayer& tree) { tree.isBinding = true; },
         &VU5UnitLayer::isTreeBlueReadytoBind},
        {"blue tree taunted", unit::TreeBlue, [](VU5UnitLayer& tree) { tree.taunted = true; },
         &VU5UnitLayer::isTreeBlueReadytoBind},
        {"blue tree stunned", unit::TreeBlue, [](VU5UnitLayer& tree) { tree.stunned = true; },
         &VU5UnitLayer::isTreeBlueReadytoBind},
        {"no knight left", unit::Psyker, [](VU5UnitLayer& psyker) { psyker.knightRaisesLeft = 0; },
         &VU5UnitLayer::isReadyToRebornKnight},
        {"knight caller stunned", unit::Psyker, [](VU5UnitLayer& psyker) { psyker.stunned = true; },
         &VU5UnitLayer::isReadyToRebornKnight},
    };
    for (const auto& [state, type, setUp, isReady] : cases) {
        VU5UnitLayer& unit = plain(monster(type));
        // At 1 hp the wound condition is met, which leaves the state from setUp as the reason for
        // the refusal.
        unit.hp = 1;
        setUp(unit);
        EXPECT_FALSE((unit.*isReady)()) << state;
    }
}

TEST_F(UnitReadiness, TheCrystalDragonKnowsOnlyTheMagicsItHasLearned) {
    VU5UnitLayer& dragon = monster(unit::MagicDragon);
    dragon.learnedMagics[dragonMagic::Storm] = true;
    // The list passes over Storm, the one magic learned. For -1 there is no slot at all, so
    // isLearnMagic has to refuse it before using it as an index.
    for (int magic : {-1, 0, 1, 2, 3, 5, 6})
        EXPECT_FALSE(dragon.isLearnMagic(magic)) << magic;
    EXPECT_TRUE(dragon.isLearnMagic(dragonMagic::Storm));
}

TEST_F(UnitReadiness, AFurnaceDropsOnlyWithItsDoorOpenAndItsFireReady) {
    const struct {
        bool closed;
        float cooldown;
        bool ready;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& [closed, cooldown, ready] : cases) {
        VU5UnitLayer& furnace = tower(unit::Furnace);
        // 1200 is just enough and 1199 is not. With the count fulfilled, a refusal in the second
        // and third rows comes from the closed door or the cooldown alone.
        furnace.furnaceDropCount = 1200;
        furnace.furnaceClosed = closed;
        furnace.furnaceCooldown = cooldown;
        EXPECT_EQ(furnace.isReadyToFurnaceDrop(), ready) << closed << cooldown;
        furnace.furnaceDropCount = 1199;
        EXPECT_FALSE(furnace.isReadyToFurnaceDrop());
    }
}

TEST_F(UnitReadiness, ACrystalDragonGathersOnlyTowardsTheMagicsItKnows) {
    openBattle();
    // One tick adds the battle's speed to a counter, so the storm stands at 2 after it. The magics
    // not learned stay at 0 and can never come due.
    battle->speed = 2;
    VU5UnitLayer& dragon = monster(unit::MagicDragon);
    dragon.learnedMagics[dragonMagic::Storm] = true;
    dragon.logicThreadTen();
    EXPECT_FLOAT_EQ(dragon.magicStormCount, 2);
    for (const float count : {dragon.magicRuneCount, dragon.magicRiotCount, dragon.magicBlinkCount})
        EXPECT_EQ(count, 0);

    // Puts the storm at its threshold with no target in the battle. The counter falls back to 190,
    // half of 380, and not to 0, so the next attempt needs half the usual gathering.
    dragon.magicStormCount = 380;
    dragon.logicThreadTen();
    EXPECT_FLOAT_EQ(dragon.magicStormCount, 190) << "with nobody to strike it tries again sooner";
}
