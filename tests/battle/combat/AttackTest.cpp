/*
 * Sets towers against dummies and checks whom they choose, what they fire and whether it hurts.
 * Some tests let the battle run and wait for harm, read with battle.lost; others call a single
 * step such as fireThread, getRealTarget or fireMelee, so that one decision can be seen without
 * the rest of the loop. A dummy's place relative to the tower decides whether it is in reach, so
 * positions are given as offsets from the tower.
 */
#include "CombatRange.h"

#include "model/skill/VU5Skill.h"

namespace {

constexpr GridPos Post{4, 2};

TEST(FireLoop, TowersHurtAnEnemyInReachAndCanBeSoldMidAttack) {
    using namespace unit;
    CombatRange battle;
    for (const int type : {Fighter, HeavySwordman, Hammerman, LightBlade, Archer, LoyalBow, GundamBow, Ranger, Mage,
                           Wizard, Warlock, Arcanist, Ninja, PhantomBlade}) {
        // Tower and enemy are held strongly because both leave the battle inside the loop while
        // this code still uses them.
        const Strong<VU5UnitLayer> tower = battle.placeTower(type, Post);
        const float distance = tower->isArcher() ? 135 : 90;
        const Strong<VU5UnitLayer> enemy = battle.dummy(tower->getPosition() + Point{distance, 0});
        EXPECT_TRUE(battle.waitUntil([&] { return battle.lost(enemy) > 0; }, 12)) << "type " << type;

        // The result is not checked: after three seconds the tower is sold whatever it is doing.
        battle.waitUntil([&] { return tower->actionCount == 0; }, 3);
        battle->unBuildTower(tower);
        enemy->hp = 0;
        // Longer than the two seconds a dead body stays, so the next type finds the post and its
        // surroundings empty.
        battle.wait(2.5);
    }
}

TEST(ArrowRain, FallsOnAnEnemyInReachOfAStoryArcherAndEndsAfterItsArrows) {
    CombatRange battle;
    VU5UnitLayer* archer = battle.placeTower(unit::LoyalBow, Post);
    // Clearing first leaves the rain as the one skill that doUltra can find.
    archer->clearSkill();
    archer->addSkill(skill::ArrowRain, 1);
    battle->processLearnSkill(archer, skill::ArrowRain, 1);
    const Strong<VU5UnitLayer> enemy = battle.dummy(archer->getPosition() + Point{135, 0});
    archer->doUltra();
    // The flag is also clear if the rain never began, so this check passes then too; the harm
    // checked below is what proves that arrows fell.
    EXPECT_TRUE(battle.waitUntil([&] { return !archer->isArrowMeteor; }, 10)) << "the rain never ends";
    EXPECT_GT(battle.lost(enemy), 0);
}

TEST(FireLoop, StandsStillWhileTheBattleIsHeld) {
    CombatRange battle;
    const VU5UnitLayer* archer = battle.placeTower(unit::Archer, Post);
    const int before = archer->actionCount;
    battle->inDialogue = true;
    // Called directly, so an unchanged count is due to the dialogue and not to a lack of time.
    battle->fireThread();
    EXPECT_EQ(archer->actionCount, before);
}

TEST(Targets, TheMarkedEnemyComesFirstAndThenTheOldOne) {
    CombatRange battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, Post);
    VU5UnitLayer* old = battle.dummy(archer->getPosition() + Point{130, 0});
    VU5UnitLayer* marked = battle.dummy(archer->getPosition() - Point{130, 0});
    VU5UnitLayer* outOfReach = battle.dummy(archer->getPosition() + Point{600, 0});
    archer->currentTarget = old;
    EXPECT_EQ(battle->getRealTarget(archer, marked, actionMode::Ranged), marked);
    // A marked enemy 600 units away is out of reach, so the choice falls back to the current
    // target.
    EXPECT_EQ(battle->getRealTarget(archer, outOfReach, actionMode::Ranged), old);
    old->hp = 0;
    // With nothing marked and the old target dead, the search for a new one finds the only living
    // dummy in reach.
    EXPECT_EQ(battle->getRealTarget(archer, nullptr, actionMode::Ranged), marked);
}

TEST(Targets, ADungeonTurnEndsByLettingGoOfAPoisonedTarget) {
    for (const int mode : {battleMode::Story, battleMode::Dungeon}) {
        CombatRange battle{{.mode = mode}};
        VU5UnitLayer* ranger = battle.placeTower(unit::Ranger, Post);
        battle->ownSide->gift17L1 = true;
        VU5UnitLayer* enemy = battle.dummy(ranger->getPosition() + Point{130, 0});
        // The enemy already carries as much poison as this ranger can give. In a dungeon the
        // action then ends with no target; in a story the ranger keeps it.
        enemy->poisonCount = ranger->getPoisonMax();
        battle->doAction(ranger, nullptr, actionMode::Ranged);
        EXPECT_EQ(ranger->currentTarget, mode == battleMode::Dungeon ? nullptr : enemy) << mode;
    }
}

TEST(Melee, EveryThirdStrikeOfASwordmanIsAFinisher) {
    CombatRange battle;
    VU5UnitLayer* swordman = battle.placeTower(unit::Swordman, Post);
    VU5UnitLayer* target = battle.dummy();
    for (int strike = 1; strike <= 6; ++strike) {
        battle->fireMelee(swordman, target);
        // back() is the ball of the strike just made; strikes 3 and 6 are the finishers.
        EXPECT_EQ(battle->balls.back()->isCaromHit, strike % 3 == 0) << strike;
    }
}

TEST(Shots, AFanOpensToBothSidesOfItsTarget) {
    CombatRange battle;
    VU5UnitLayer* hero = battle.placeTower(unit::PhantomBlade, Post);
    hero->bladeCount = 3;
    VU5UnitLayer* target = battle.dummy();
    // Moves the target so that its centre, not its position, lies 300 to the right at the hero's
    // height. Units with different centres would otherwise tilt the fan, and the middle blade
    // would not read 0.
    target->setPosition(target->getPosition() + hero->getUnitCenter() + Point{300, 0} - target->getUnitCenter());
    battle->fireRangeMulti(hero, target);
    ASSERT_EQ(battle->balls.size(), 3);
    int index = 0;
    // The middle blade comes first, then one 13 degrees to each side.
    for (const float rotation : {0, -13, 13})
        EXPECT_NEAR(battle->balls[index++]->image->getRotation(), rotation, 0.1);
}

TEST(Throws, ABombHitsWhereItsTargetStoodWhenItLands) {
    CombatRange battle;
    VU5UnitLayer* thrower = battle.placeTower(unit::Priest, Post);
    VU5UnitLayer* runs = battle.dummy();
    // Both dummies start on the same spot; this one stays there to show where the bomb comes down.
    const VU5UnitLayer* stays = battle.dummy();
    battle->fireBurnBolt(thrower, runs);
    runs->setPositionX(runs->getPositionX() + 70);
    // Still in the air at 0.35 seconds and landed by 0.45. The aim was fixed at the throw, so
    // moving 70 units away is enough to escape.
    battle.wait(0.35);
    EXPECT_EQ(battle.lost(stays), 0);
    battle.wait(0.1);
    EXPECT_GT(battle.lost(stays), 0);
    EXPECT_EQ(battle.lost(runs), 0);
}

} // namespace
