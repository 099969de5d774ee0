/*
 * Exercises the special behaviour of single unit kinds inside a full battle: first the ultras of
 * towers, then the tricks of monsters and bosses. A test places a unit, sets the few fields that
 * matter, calls the behaviour directly and, where it takes time, lets the battle run before it
 * looks at the result. Units that are looked at after a wait are mostly held by Strong, so that
 * they outlive their removal from the battle.
 */
#include "battle/ball/VU5Ball.h"
#include "battle/unit/UnitWorld.h"
#include "support/TestBattle.h"
#include "tables/maps/VU5Map.h"

#include <gtest/gtest.h>

namespace {

constexpr GridPos TowerCell{4, 2};

// Has no expectation of its own: it passes when each ultra can run for 1.2 seconds without a
// failure being raised on the way.
TEST(Ultras, EveryTowerUsesItsOwnWithAllItsPictures) {
    TestBattle battle{{.towerLevel = 11}};
    for (int type = unit::HeavySwordman; type <= unit::PhantomBlade; ++type) {
        if (isBetween(type, unit::Swordman, unit::Singer))
            continue;
        SCOPED_TRACE(type);
        // A new battle for each type keeps the effects of one ultra away from the next and frees
        // the cell.
        battle.enter({.towerLevel = 11});
        const Strong<VU5UnitLayer> tower = battle.placeTower(type, TowerCell);
        battle.standMonster(unit::Cateran, tower->getPosition() + Point{80, 0}, 5000);
        tower->doUltra();
        battle.wait(1.2);
    }
}

TEST(Ultras, EachIceWorldIsShorterDownToASecond) {
    TestBattle battle;
    VU5UnitLayer* wizard = battle.placeTower(unit::Wizard, TowerCell);
    VU5UnitLayer* enemy = battle.standMonster(unit::Cateran, {900, 300});
    wizard->iceWorldTime = 30;
    // Each cast takes 10 off the next one until 10 is left, so the third and fourth casts are
    // equal.
    for (int expected : {30, 20, 10, 10}) {
        // Thawing first makes sure that frozenTime comes from the cast below and not from the one
        // before.
        enemy->unFrozen();
        wizard->doUltra();
        EXPECT_EQ(enemy->frozenTime, expected);
    }
}

TEST(Ultras, TheConjurerKeepsTheEnergyThatDoesNotFit) {
    TestBattle battle;
    VU5UnitLayer* conjurer = battle.placeTower(unit::Conjurer, TowerCell);
    conjurer->energy = 100;
    conjurer->lightingPoints = 80;
    // The gauge lacks 20 points and one energy gives 2, so 10 energy is spent: 100 falls to 90
    // while the points rise from 80 to 100.
    conjurer->lightingPerEnergy = 2;
    conjurer->doUltra();
    EXPECT_EQ(conjurer->energy, 90);
    EXPECT_EQ(conjurer->lightingPoints, 100);
}

TEST(Ultras, ATrainerWithoutPetsGoesOnGainingEnergy) {
    TestBattle battle;
    VU5UnitLayer* trainer = battle.placeTower(unit::Trainer, TowerCell);
    // The pets stay in the list and are only marked, so the ultra has to look at the mark and not
    // at the size of the list.
    for (VU5UnitLayer* pet : trainer->pets)
        pet->removed = true;
    trainer->doUltra();
    EXPECT_FALSE(trainer->energyLocked);
}

TEST(Kinds, AHiredBomberTurnsBackWithItsLastBomb) {
    TestBattle battle;
    battle.placeTower(unit::Archer, TowerCell);
    const Strong<VU5UnitLayer> bomber = battle.standMonster(unit::Bomber, {600, 300});
    bomber->bombs = 1;
    bomber->throwBomb();
    battle.wait(0.4);
    EXPECT_EQ(bomber->bombs, 0);
    // Tells that the bomber has moved from where it stood, not in which direction.
    EXPECT_NE(bomber->getPositionX(), 600);
}

TEST(Kinds, ABlinkFollowsThePathAndIsSpentEvenNearItsEnd) {
    TestBattle battle;
    const Strong<VU5UnitLayer> mage = battle.standMonster(unit::BlinkMage, {100, 100});
    mage->path = {{100, 100}, {200, 100}, {200, 400}};
    mage->blinkLeft = 2;
    mage->blink();
    battle.wait(0.15);
    EXPECT_EQ(mage->pathIndex, 1);
    EXPECT_EQ(mage->getPositionX(), 200);
    // The corner uses up the first 100 px, which leaves 80 to 134 px upwards: y lies between 180
    // and 234. The middle is 207, and 32 covers the 27 px to either side with a little to spare.
    EXPECT_NEAR(mage->getPositionY(), 207, 32); // 180 to 234 px in all

    // Only 50 px of path are left here, less than the shortest blink, yet the second charge must
    // still be used up.
    mage->setPosition({200, 350});
    mage->blink();
    EXPECT_EQ(mage->blinkLeft, 0);
}

TEST(Kinds, TimeGoesBackAlongTheTrailAsFarAsItReaches) {
    const struct {
        int recorded;
        float expectedX;
    } cases[] = {{20, 110}, {6, 100}};
    TestBattle battle;
    const Strong<VU5UnitLayer> arcanist = battle.placeTower(unit::Arcanist, TowerCell);
    arcanist->arcaneRewindTime = 3;
    for (const auto& [recorded, expectedX] : cases) {
        const Strong<VU5UnitLayer> monster = battle.standMonster(unit::Cateran, {1000, 500}, 5000);
        for (int index = 0; index < recorded; ++index)
            monster->trail.push_back({100 + index, 500});
        arcanist->arcaneTimeUsed(monster);
        EXPECT_TRUE(monster->untouchable);
        battle.wait(1.2);
        EXPECT_EQ(monster->getPositionX(), expectedX);
        EXPECT_FALSE(monster->untouchable);
    }
}

TEST(Kinds, AGuardIsOutOfPlayWhileItTurnsIntoAWholeWolf) {
    TestBattle battle;
    const Strong<VU5UnitLayer> guard = battle.standMonster(unit::GuardMan, {500, 300});
    // Damage equal to all its hit points would kill another unit; here it starts the change,
    // during which the guard cannot be hurt.
    guard->demage(guard->hp);
    EXPECT_TRUE(guard->invulnerable);
    battle.wait(3.1);
    EXPECT_EQ(guard->getType(), unit::Wolf);
    EXPECT_EQ(guard->hp, static_cast<int>(guard->getHpMax()));
    EXPECT_FALSE(guard->invulnerable);
}

TEST(Kinds, TheMarquisTearsOnceForEachStepOfHisWounds) {
    TestBattle battle;
    VU5UnitLayer* marquis = battle.standMonster(unit::WolfMarquis, {500, 300});
    // Each call of isReadyToTear that answers true also uses up one step, so the loop counts the
    // steps not yet used. The steps stay spent on the marquis, which is why the shares below must
    // fall: one step lies between 0.65 and 0.55, three more between 0.55 and 0.25.
    const auto tearsAt = [&](float share) {
        marquis->hp = static_cast<int>(marquis->getHpMax() * share);
        int tears = 0;
        while (marquis->isReadyToTear())
            ++tears;
        return tears;
    };
    EXPECT_EQ(tearsAt(0.65f), 0);
    EXPECT_EQ(tearsAt(0.55f), 1);
    EXPECT_EQ(tearsAt(0.25f), 3);
}

TEST(Kinds, TheAncientTreeCanBeHitAgainAfterEveryBranchMagic) {
    TestBattle battle;
    VU5UnitLayer* tree = battle.standMonster(unit::TreeFinalBoss, {500, 300});
    // The second round matters: its hide must undo the invulnerability that the first round's show
    // left behind.
    for (int round = 0; round < 2; ++round) {
        tree->hideTreeBranch();
        EXPECT_FALSE(tree->invulnerable);
        tree->showTreeBranch(0.3f);
        EXPECT_TRUE(tree->invulnerable);
    }
}

TEST(Kinds, TheAncientTreeFallsOnlyOnceItsHeartOrItsChangeHasPlayed) {
    // The fall is looked for on both sides of its time: after 0.6 s and 0.9 s in a normal stage,
    // after 2.0 s and 2.3 s in an endless one. Had the second blow restarted the animation, the
    // last 0.3 s would not be enough.
    for (const auto& [endless, seconds] : {std::pair{false, 0.8}, {true, 2.2}}) {
        TestBattle battle;
        battle->stageEndless = endless;
        const Strong<VU5UnitLayer> tree = battle.standMonster(unit::TreeFinalBoss, {500, 300});
        tree->hp = 0;
        tree->breakTreeHeart();
        battle.wait(seconds - 0.2);
        tree->breakTreeHeart(); // a later blow does not start it again
        EXPECT_FALSE(tree->treeHeartBombed) << endless;
        EXPECT_FALSE(tree->isDead()) << endless;
        battle.wait(0.3);
        EXPECT_TRUE(tree->treeHeartBombed) << endless;
        EXPECT_EQ(battle->treeBossImage != nullptr, endless);
    }
}

TEST(Kinds, APrinceWithNoTargetWalksOn) {
    TestBattle battle;
    VU5UnitLayer* prince = battle.spawnMonster(unit::NagaPrince);
    // Set to false so that a true value afterwards can only come from the call.
    prince->marching = false;
    prince->tridentAnimateThread();
    EXPECT_TRUE(prince->marching);
}

TEST(Kinds, TheWormKeepsToTheMapAndWaitsWhereThereIsNoRoom) {
    TestBattle battle;
    VU5UnitLayer* head = battle.standMonster(unit::Worm, {60, 340});
    EXPECT_EQ(head->getNextWormPoint(), Point(1, 0));

    // Drops the steps left over from the first question before the worm is moved, so that the
    // second answer is worked out for the new place. There (0, 0) means no step at all.
    head->wormSteps.clear();
    head->setPosition({60, 60});
    battle->map->mapHeight = 260;
    EXPECT_EQ(head->getNextWormPoint(), Point(0, 0));
}

TEST(Kinds, AWormThatLosesItsTailHitsHarderFromItsBase) {
    TestBattle battle;
    battle->createWorm(5, 1);
    VU5UnitLayer* head = battle->enemySide->units.findIf([](const VU5UnitLayer* unit) { return unit->isWormHead; });
    ASSERT_TRUE(head);
    for (int growth : {1, 2}) {
        head->wormGrowth = growth;
        head->wormBallUpgrade();
        // Damage is worked out from the base of 40 each time: 52 at growth 1 and 64 at growth 2.
        // Multiplying the already raised 52 again would give 83.
        for (VU5UnitLayer* segment : head->wormSegments)
            EXPECT_EQ(segment->wormBall->damage, static_cast<int>(40 * (1 + 0.3f * growth)));
    }
}

TEST(Kinds, ABurstPotionBurstsThePoisonOfWhomItReachesAndOnlyOnArrival) {
    TestBattle battle;
    VU5UnitLayer* alchemist = battle.placeTower(unit::WindWalker, TowerCell);
    alchemist->burstPotionValue = 2;
    for (int poison : {3, 0}) {
        SCOPED_TRACE(poison);
        VU5UnitLayer* enemy = battle.standMonster(unit::Cateran, {900, 300}, 5000);
        enemy->poisonCount = poison;
        // Both enemies get a poison time, so it is the count, 3 or 0, that decides whether
        // anything bursts.
        enemy->poisonTime = 100;
        battle->firePotion1(alchemist, enemy);
        EXPECT_FALSE(enemy->poisonBursting);
        battle.wait(1);
        EXPECT_EQ(enemy->poisonBursting, poison > 0);
    }
}

} // namespace
