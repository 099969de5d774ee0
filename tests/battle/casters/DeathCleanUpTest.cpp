/*
 * Takes units out of the battle and checks that nothing still points at them and that their last
 * effects happen as often as they should. Most tests call clearDataWhenDie directly, which cuts
 * links, pays rewards and sets off planted effects; delayDie then hides or drops the body and
 * releases it later. Two tests go the longer way, through detectThread or through damage, to show
 * that an ordinary death ends in the same clean-up. Weak pointers show when a body is really gone.
 */
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/stage/VU5Tree.h"
#include "support/TestBattle.h"

#include <gtest/gtest.h>

namespace {

constexpr Point FarAway{900, 500};

TEST(DeathCleanUp, CutsEveryLinkAndReleasesTheBodyAfterTwoSeconds) {
    TestBattle battle;
    // A strong reference would keep the body alive and the last check could not pass; this one
    // turns null on release.
    const Weak<VU5UnitLayer> victim = battle.standMonster(unit::Cateran, FarAway);
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {1, 1});
    auto* incoming = make<VU5Ball>();
    auto* outgoing = make<VU5Ball>()->setHost(victim);
    battle->addBall(incoming);
    battle->addBall(outgoing);
    // One chain sets four different links to the victim: a ball's target, a tower's target, its
    // deathByVictim and the battle's chosen monster.
    incoming->target = archer->currentTarget = archer->deathByVictim = battle->chosenMonster = victim;

    battle->clearDataWhenDie(victim);
    battle->delayDie(victim);

    EXPECT_FALSE(battle->enemySide->units.contains(victim));
    EXPECT_FALSE(incoming->target || archer->currentTarget || archer->deathByVictim || battle->chosenMonster);
    // A ball on its way to the victim loses its target but flies on, while one the victim fired is
    // ended and loses its host.
    EXPECT_FALSE(incoming->isOver);
    EXPECT_TRUE(outgoing->isOver && !outgoing->host);
    // The two waits close in on the two seconds: at 1.9 the body is still there, at 2.1 it is
    // gone.
    battle.wait(1.9);
    EXPECT_TRUE(victim);
    battle.wait(0.2);
    EXPECT_FALSE(victim);
}

TEST(DeathCleanUp, ReleasesAlsoTheBodiesThatVanishWithoutAFall) {
    for (const int type : {unit::Missile, unit::IceBlock, unit::Bucket}) {
        TestBattle battle;
        const Weak<VU5UnitLayer> body = battle.standMonster(type, FarAway);
        battle->clearDataWhenDie(body);
        battle->delayDie(body);
        // These kinds are hidden at once, yet their bodies must still be released on the same
        // delay.
        EXPECT_FALSE(body->isVisible()) << type;
        battle.wait(2.1);
        EXPECT_FALSE(body) << type;
    }
}

TEST(DeathCleanUp, PaysAGroupsJobStoneOnlyWhenAllOfItIsKilled) {
    for (const bool firstEscapes : {false, true}) {
        TestBattle battle;
        const int before = battle->getJobStone();
        for (int count = 0; count < 2; ++count) {
            VU5UnitLayer* boss = battle.standMonster(unit::Gang, FarAway);
            boss->isBoss = boss->groupJobStone = true;
            // Remaining hp is what marks an escape: with 1 left the boss got away, with 0 it was
            // killed.
            boss->hp = firstEscapes && count == 0 ? 1 : 0;
            battle->bossGroup.add(boss);
        }
        battle->clearDataWhenDie(battle->bossGroup.front());
        EXPECT_EQ(battle->getJobStone(), before);
        // The first call took its boss out of bossGroup, so front() is now the other one. It is
        // killed in both rounds, but an earlier escape leaves the whole group unpaid.
        battle->clearDataWhenDie(battle->bossGroup.front());
        EXPECT_EQ(battle->getJobStone() - before, firstEscapes ? 0 : 1);
    }
}

TEST(DeathCleanUp, SetsOffWhatWasPlantedInTheUnitOnce) {
    TestBattle battle;
    VU5UnitLayer* victim = battle.standMonster(unit::Cateran, FarAway);
    victim->bombArmed = true;
    victim->bombDamage = 200;
    victim->icePieceIndex = 30;
    victim->icePieceValue = 100;

    battle->clearDataWhenDie(victim);
    // The repeated call must find nothing left to set off; otherwise there would be two blasts and
    // 32 shards instead of one and 16.
    battle->clearDataWhenDie(victim);

    ASSERT_EQ(battle->aoes.size(), 1);
    EXPECT_EQ(battle->aoes[0]->radius, 105);
    EXPECT_EQ(battle->aoes[0]->carriedBall->damage, 200);
    // The shards count as the player's own although they spring from a monster.
    EXPECT_EQ(battle->balls.countIf([](VU5Ball* shard) { return shard->isOwn && shard->damage == 30; }), 16);
}

TEST(DeathCleanUp, LeavesAStormAndCountsAKillByTheKindOfBattle) {
    const struct {
        int mode;
        bool copy;
        float stormLifetime;
        int kills;
    } cases[] = {
        {battleMode::Story, false, 100, 0}, {battleMode::Pvp, false, 1500, 1}, {battleMode::Pvp, true, 1500, 0}};
    for (const auto& [mode, copy, stormLifetime, kills] : cases) {
        TestBattle battle{{.mode = mode}};
        VU5UnitLayer* fighter = battle.placeTower(unit::Archer, {4, 2}, EnemySide);
        fighter->isCopy = copy;
        fighter->stormTime = 10;
        battle->clearDataWhenDie(fighter);

        const VU5Ball* storm =
            battle->balls.findIf([](const VU5Ball* ball) { return ball->ballType == ballKind::Storm; });
        ASSERT_TRUE(storm) << mode;
        EXPECT_EQ(storm->lifetime, stormLifetime) << mode;
        // The storm belongs to the side opposite the fallen fighter.
        EXPECT_EQ(storm->isOwn, OwnSide) << mode;
        EXPECT_EQ(battle->ownSide->pvpKillCount, kills) << mode << copy;
    }
}

TEST(DeathCleanUp, TheBerserkerHealsOnAKillOnlyWhenItsSideAllowsIt) {
    for (const bool allowed : {false, true}) {
        TestBattle battle{{.mode = battleMode::Pvp}};
        VU5UnitLayer* berserker = battle.placeTower(unit::Berserker, {3, 2});
        VU5UnitLayer* victim = battle.placeTower(unit::Archer, {7, 2}, EnemySide);
        const int hpMax = static_cast<int>(berserker->getHpMax());
        // A quarter of the hp leaves room for the whole heal: 0.25 + 0.3 = 0.55 of the maximum, so
        // no upper limit can hide a wrong amount.
        berserker->hp = hpMax / 4;
        battle->ownSide->pvpUnit12 = berserker;
        battle->ownSide->pvpKillHeals = allowed;
        battle->clearDataWhenDie(victim);
        // The heal is worked out in float and then cut to a whole number, so the expected value
        // has to be cut the same way.
        EXPECT_EQ(berserker->hp, hpMax / 4 + (allowed ? static_cast<int>(0.3f * static_cast<float>(hpMax)) : 0))
            << allowed;
    }
}

TEST(DeathCleanUp, ABrokenIceBlockFreesItsPrisoner) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {1, 1});
    battle->frozeUnit2(archer, 15);
    ASSERT_TRUE(archer->frozenInIce);
    // Freezing adds the ice block as the newest enemy unit, so back() is the block around this
    // archer.
    battle->clearDataWhenDie(battle->enemySide->units.back());
    EXPECT_FALSE(archer->frozenInIce || archer->untouchable);
}

TEST(DeathCleanUp, AnArcherKilledInATreeTakesTheCrownAlongWithIt) {
    TestBattle battle{{.mode = battleMode::Pvp}};
    VU5Field& treeCell = battle.plantTree({4, 2}, treeKind::Druid);
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {4, 2}, EnemySide);
    ASSERT_TRUE(archer->onTree);
    ASSERT_TRUE(treeCell.tree->cover->isVisible());
    archer->hp = 0;
    // The death is found here by the battle's own check of hp, not by a direct call to the
    // clean-up.
    battle->detectThread();
    ASSERT_TRUE(archer->leftBattle);
    EXPECT_FALSE(treeCell.tower);
    EXPECT_FALSE(treeCell.tree->cover->isVisible());
}

TEST(Ghosts, ExplodeAndLeaveTheirCellsFree) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {1, 1});
    archer->bombGhostDamage = 70;
    for (int col : {2, 3})
        battle->buildGhost(&battle.cell({col, 1}), archer);
    // The archer itself plus one ghost on each of the two cells.
    ASSERT_EQ(battle->ownSide->units.size(), 3);

    battle->removeBombGhosts(archer);

    EXPECT_EQ(battle->aoes.countIf([](VU5Aoe* area) { return area->radius == 180 && area->carriedBall->damage == 70; }),
              2);
    EXPECT_EQ(battle->ownSide->units.size(), 1);
    EXPECT_TRUE(archer->ghosts.empty());
    // Both marks on the cell have to go, the ghost flag as well as the tower link, before it
    // counts as free.
    EXPECT_FALSE(battle.cell({2, 1}).hasGhost || battle.cell({2, 1}).tower);
}

} // namespace

namespace {

TEST(DeathCleanUp, AMedusasDeathFreesTheTowersThatOnlySheHeldInStone) {
    TestBattle battle;
    VU5UnitLayer* first = battle.standMonster(unit::Medusa, FarAway);
    VU5UnitLayer* second = battle.standMonster(unit::Medusa, FarAway + Point{0, 100});
    VU5UnitLayer* alone = battle.placeTower(unit::Archer, {1, 1});
    VU5UnitLayer* shared = battle.placeTower(unit::Archer, {2, 1});
    first->gazing = second->gazing = false; // the stone holds while they look elsewhere
    first->stone(alone);
    first->stone(shared);
    // This tower is held by both, so the death of one must leave it in stone.
    second->stone(shared);
    ASSERT_TRUE(alone->petrified && shared->petrified);

    // Damage equal to the full hp kills her in the ordinary way, and the battle needs the wait
    // below to carry the death out.
    first->demage(first->hp);
    battle.wait(0.5);
    EXPECT_FALSE(alone->petrified);
    EXPECT_TRUE(shared->petrified);
}

} // namespace
