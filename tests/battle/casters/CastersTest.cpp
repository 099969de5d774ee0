/*
 * Casts spells and summons straight on a battle and checks where their effects land, how strong
 * they are and what is left when a unit goes. A test puts units down through TestBattle, calls one
 * battle method through the arrow operator, and then reads the lists and links that method filled,
 * such as balls, aoes, totems or a unit's shield. Effects that take time need battle.wait or
 * waitUntil before they are read. Most tables build a new battle for each row, because leftovers
 * of one row would spoil the counts of the next.
 */
#include "battle/casters/Casting.h"
#include "battle/records/VU5Shield.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace {

constexpr Point FarAway{900, 500};

// The step between shots is cut to whole degrees before it is multiplied. For 16 shots 360 / 16 =
// 22.5 becomes 22, so shot 15 stands at 330 and not at 337.5; for 7 shots 51.4 becomes 51. Sine
// goes to x and cosine to y, which puts degree 0 at the top and turns clockwise. At radius 100 one
// degree is about 1.7 units, so the tolerance of 0.5 still tells whole degrees apart.
TEST(RingOfShots, StepsByWholeDegreesClockwiseFromTheTop) {
    const struct {
        int index, count;
        float degrees;
    } cases[] = {{0, 16, 0}, {15, 16, 330}, {1, 7, 51}, {6, 24, 90}};
    for (const auto& [index, count, degrees] : cases) {
        const Point expected = Point{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))} * 100;
        EXPECT_LT(casting::ringOffset(index, count, 100).distance(expected), 0.5f) << index << " of " << count;
    }
}

TEST(Blizzard, GrowsWithTheWizardsGifts) {
    // The last two rows lie on both sides of the wider radius: level 6 has its ten patches but
    // still 75, level 7 brings 97.
    const struct { int giftLevel, patches, radius; } cases[] = {{1, 8, 75}, {6, 10, 75}, {7, 10, 97}};
    for (const auto& [giftLevel, patches, radius] : cases) {
        TestBattle battle{{.towerLevel = giftLevel + 1}};
        battle->fireBlizzard(battle.placeTower(unit::Wizard, {1, 1}), FarAway);
        // Must stop the test here on a wrong count, since the next lines read the third patch by
        // index.
        ASSERT_EQ(battle->aoes.size(), patches);
        EXPECT_EQ(battle->aoes[2]->radius, radius);
        EXPECT_EQ(battle->aoes[2]->centre, FarAway + Point(-15, 15));
    }
}

TEST(HolyShield, ASeerKeepsUpOneAtATime) {
    TestBattle battle{{.towerLevel = 7}};
    VU5UnitLayer* seer = battle.placeTower(unit::Seer, {1, 1});
    VU5UnitLayer* first = battle.placeTower(unit::Archer, {2, 1});
    VU5UnitLayer* second = battle.placeTower(unit::Archer, {3, 1});
    seer->shieldPoint = 500;

    // The second cast has to take the shield off the first archer before the seer's single
    // givenShield link moves on.
    battle->fireHolyShield(seer, first, false);
    battle->fireHolyShield(seer, second, false);

    EXPECT_FALSE(first->shield);
    ASSERT_TRUE(second->shield);
    EXPECT_EQ(second->shield->burstDamage, 500);
    // The wearer's death must also clear the link on the seer's side, or the seer would go on
    // counting a shield that is gone.
    battle->clearDataWhenDie(second);
    EXPECT_FALSE(seer->givenShield);
}

TEST(Souls, FlyStraightOnlyFromNearby) {
    TestBattle battle;
    // Up to 100 units the flight takes a flat 0.2 seconds. Beyond that it costs 0.006 seconds a
    // unit, so 101 gives 0.606 and 300 gives 1.8, which is also the ceiling: 900 would come to 5.4
    // but stays at 1.8.
    const struct { float distance, seconds; } cases[] = {{100, 0.2f}, {101, 0.606f}, {300, 1.8f}, {900, 1.8f}};
    for (const auto& [distance, seconds] : cases)
        EXPECT_NEAR(battle->sorbSoul({0, 0}, {distance, 0}, 1, nullptr), seconds, 0.001f);
}

TEST(DevilStone, LandsInsideTheMap) {
    TestBattle battle;
    // The aim lies too near the corner on both axes, so x = 0 and y = 10 are both raised to 20.
    battle->dropDevilStone({0, 10});
    battle.wait(0.6);
    EXPECT_LT(battle->ownSide->devilStones.front()->getPosition().distance({20, 20}), 0.1f);
}

TEST(TreeBoss, GrowsItsSaplingsBesideItEvenOnAShortStretch) {
    TestBattle battle;
    battle.forgetProps();
    VU5UnitLayer* boss = battle.standMonster(unit::TreeBoss, {500, 300});
    // The whole path is one stretch of about 71 units, shorter than the 185 units between the boss
    // and the last sapling, so saplings cannot depend on finding room along the path.
    boss->path = {{500, 300}, {550, 350}};
    battle->treeBossMagic(boss);
    ASSERT_TRUE(battle.waitUntil([&] { return battle->enemySide->units.size() == 9; }, 5));
    EXPECT_LT(battle->enemySide->units.back()->getPosition().distance({500, 115}), 20);
}

TEST(Totems, StandWithTheirCornerOnTheirPlaceBesideTheTower) {
    const struct {
        int skillId;
        Point offset;
    } cases[] = {{skill::ChainLightning, {0, -25}}, {skill::HealTotem, {37, -16}}, {skill::FireTotem, {-40, -13}}};
    TestBattle battle;
    VU5UnitLayer* shaman = battle.placeTower(unit::Shaman, {3, 3});
    // The list has to start empty, because back() must give the totem just made and the final
    // count of 3 covers this test's totems alone.
    battle->hideTotems(shaman);
    for (const auto& [skillId, offset] : cases) {
        battle->createTotems(shaman, skillId);
        const Node* totem = shaman->totems.back();
        const Point place = shaman->getPosition() + offset;
        // Compares the lower left corner of the drawn box, not the node's position, so the result
        // holds whatever anchor the picture has.
        EXPECT_LT(totem->getBoundingBox().origin.distance(place), 0.01f) << skillId;
        EXPECT_EQ(totem->getLocalZOrder(), VU5BattleLayer::calZorder(place) - 10) << skillId;
    }
    // Asking again for a skill that already has its totem must not add a fourth.
    battle->createTotems(shaman, skill::ChainLightning);
    EXPECT_EQ(shaman->totems.size(), 3);
}

TEST(DruidTrees, ThrowThornsFromTheTargetsNextPointBackAlongItsWay) {
    constexpr int ThornDamage = 77;
    const struct {
        int pathIndex;
        std::vector<int> wayPoints; ///< where the thorns come up, in the order of the woken trees
    } cases[] = {{0, {1, 0}}, {5, {6, 5, 4, 3}}};
    for (const auto& [pathIndex, wayPoints] : cases) {
        TestBattle battle;
        battle.forgetProps();
        battle.placeTower(unit::Druid, {6, 4}); // wakes the four trees of the map
        battle.wait(0.4);
        VU5UnitLayer* thrower = battle->ownSide->treeUnit;
        ASSERT_TRUE(thrower);
        thrower->thornDamage = ThornDamage;
        thrower->stunned = true; // throws only when told here
        VU5UnitLayer* target = battle.spawnMonster(unit::Cateran);
        target->pathIndex = pathIndex;

        battle->fireTreeThorn(thrower, target);
        RefList<VU5Ball> thorns; // each thorn lasts a moment, so they are gathered as they come up
        for (int step = 0; step < 30; ++step) {
            battle.wait(0.05);
            for (VU5Ball* ball : battle->balls) {
                // A thorn can be seen in several of the 0.05 second steps, so it is added once,
                // which keeps the order of appearance.
                if (ball->ballType == ballKind::TreeThorn)
                    thorns.addOnce(ball);
            }
        }
        ASSERT_EQ(thorns.size(), wayPoints.size()) << pathIndex;
        for (size_t index = 0; index < wayPoints.size(); ++index) {
            EXPECT_EQ(thorns[index]->image->getPosition(), target->path[wayPoints[index]] + Point(0, 10)) << index;
            EXPECT_EQ(thorns[index]->damage, ThornDamage);
        }
    }
}

TEST(BurningEarth, SharesItsDamageAmongTheTowersOnIt) {
    TestBattle battle;
    battle.placeTower(unit::Archer, {1, 1});
    battle.placeTower(unit::Archer, {2, 1});
    // Three fields burn but only two carry a tower. The empty one gets no fire and takes no share:
    // the two towers bear 75000 each, 150000 together.
    battle->burningEarth = battle->getFields({{1, 1}, {2, 1}, {3, 1}});
    battle->fireBurningEarth(battle.standMonster(unit::Cateran, FarAway));
    EXPECT_EQ(battle->balls.countIf([](VU5Ball* fire) { return fire->damage == 75000 && !fire->isOwn; }), 2);
}

TEST(BurningEarth, RewardsAWarlockThatBearsItAloneOnTheDevilsStoryStage) {
    constexpr int Secret = 47;
    const struct {
        int difficulty;
        bool endless;
        int tower;
        bool rewarded;
    } cases[] = {{difficulties::Normal, false, unit::Warlock, true},
                 {difficulties::Normal, true, unit::Warlock, false},
                 {difficulties::Elite, false, unit::Warlock, false},
                 {difficulties::Normal, false, unit::Archer, false}};
    for (const auto& [difficulty, endless, tower, rewarded] : cases) {
        TestBattle battle{{.chapter = chapters::Ghosts, .stage = chapters::LastStage, .difficulty = difficulty}};
        battle->stageEndless = endless;
        battle.placeTower(tower, {1, 1});
        // Two fields burn while one tower stands there, so "alone" is about towers hit and not
        // about the number of fields.
        battle->burningEarth = battle->getFields({{1, 1}, {2, 1}});
        battle->fireBurningEarth(battle.standMonster(unit::Cateran, FarAway));
        EXPECT_EQ(battle->currentSecretIndex, rewarded ? Secret : -1) << difficulty << endless << tower;
    }
}

TEST(DelayedStrikes, AreDroppedWithTheirCaster) {
    using Cast = void (VU5BattleLayer::*)(VU5UnitLayer*, VU5UnitLayer*);
    // The casts share one signature, so a member pointer lets a single loop run them all.
    const struct {
        int type;
        Cast cast;
    } cases[] = {{unit::Conjurer, &VU5BattleLayer::fireLightning},
                 {unit::Assassin, &VU5BattleLayer::fireSteal2},
                 {unit::DragonKnight, &VU5BattleLayer::fireSweep},
                 {unit::Wizard, &VU5BattleLayer::fireMagicBlink}};
    for (const auto& [type, cast] : cases) {
        TestBattle battle;
        // Held strongly so that its hp can still be read at the end, even if a strike were to kill
        // it.
        const Strong<VU5UnitLayer> target = battle.standMonster(unit::Cateran, FarAway);
        const int hp = target->hp;
        VU5UnitLayer* caster = battle.placeTower(type, {1, 1});
        ((*battle).*cast)(caster, target);
        battle->clearDataWhenDie(caster);
        battle->safeRelease(caster);
        // Gives a strike that was still pending time to fall; unchanged hp and an empty ball list
        // show that it went with its caster.
        battle.wait(2);
        EXPECT_EQ(target->hp, hp) << type;
        EXPECT_TRUE(battle->balls.empty()) << type;
    }
}

} // namespace
