/*
 * Checks what one hit takes from a unit and where a knock-back moves it. The damage tests hand a
 * ball and its victim straight to the battle's damage method and read the returned damage or the
 * gold, so no ball has to fly and no time passes between blows. The knock-back tests hand over a
 * blow with an origin, since the push leads away from it, and then read the position or the links
 * between unit and cell. A test builds its own battle, but the guide engine is a singleton and
 * outlives it.
 */
#include "CombatRange.h"

#include "battle/stage/VU5Tree.h"
#include "model/skill/VU5Skill.h"
#include "scenes/guide/VU5GuideEngine.h"

namespace {

// Armour is subtracted first, then the reduction is taken in thousandths: (100 - 20) * (1000 -
// 250) / 1000 = 60. In the other order it would be 55. A negative reduction adds damage, and
// neither excess armour nor a full reduction brings a hit below 1.
TEST(Damage, ArmourThenReductionLeaveAtLeastOne) {
    EXPECT_EQ(VU5BattleLayer::calDemage(100, 20, 250), 60);
    EXPECT_EQ(VU5BattleLayer::calDemage(100, 0, -500), 150);
    EXPECT_EQ(VU5BattleLayer::calDemage(100, 500, 0), 1);
    EXPECT_EQ(VU5BattleLayer::calDemage(100, 0, 1000), 1);
}

TEST(Damage, TheRulesOfAHitOf100) {
    using B = VU5Ball;
    using U = VU5UnitLayer;
    // The bonuses build on one another in a fixed order: the flat 10 comes before the doubling,
    // (100 + 10) * 2 = 220, not 210. Half of the dummy's 100,000 HP would be 50,000, but the share
    // is held at 2500. For the kill line, what the hit would leave counts: 150 - 100 = 50 lies
    // below 100, so all 150 are taken, while 200 - 100 = 100 is not below it and the hit stays at
    // 100.
    const struct {
        const char* rule;
        void (*prepare)(B&, U&);
        int dealt;
    } cases[] = {
        {"plain", [](B&, U&) {}, 100},
        {"critical", [](B& b, U&) { b.critRate = 1000; }, 200},
        {"fire on tar", [](B& b, U& u) { b.damageKind = damageKinds::Fire, u.wetTar = true; }, 200},
        {"ward", [](B& b, U& u) { b.damageKind = damageKinds::Holy, u.abilityKind = ability::MagicWard; }, 50},
        {"ghost", [](B&, U& u) { u.psykerGhost = true; }, 1},
        {"shatter", [](B& b, U& u) { b.shatterBonus = 0.5f, u.slowTime = 10; }, 150},
        {"flat bonus before the critical", [](B& b, U&) { b.flatBonus = 10, b.critRate = 1000; }, 220},
        {"capped share of HP", [](B& b, U&) { b.hpShareRate = 0.5f; }, 2500},
        {"execution", [](B& b, U& u) { b.killLine = 100, u.hp = 150; }, 150},
        {"just above the kill line", [](B& b, U& u) { b.killLine = 100, u.hp = 200; }, 100},
        {"slaying a boss", [](B& b, U& u) { b.slayStrike = u.isBoss = true; }, CombatRange::DummyHp / 5},
    };
    CombatRange battle;
    for (const auto& [rule, prepare, dealt] : cases) {
        // A new victim and ball for each rule, because prepare changes both and the battle is
        // shared.
        VU5UnitLayer* victim = battle.dummy();
        VU5Ball* ball = battle.ballOn(victim, 100);
        prepare(*ball, *victim);
        EXPECT_EQ(battle->processMonsterDemage(ball, victim), dealt) << rule;
    }
}

TEST(Damage, TheDeadlyBurnFinishesABanditThatAFireBallLeavesWithAFiftiethOfItsLife) {
    CombatRange battle;
    VU5UnitLayer* warlock = battle.placeTower(unit::Warlock, {4, 2});
    warlock->clearSkill();
    warlock->addSkill(skill::FlameDeadly, 1);
    battle->processLearnSkill(warlock, skill::FlameDeadly, 1);
    VU5UnitLayer* bandit = battle.standMonster(unit::Cateran, CombatRange::Middle);
    const int fiftieth = static_cast<int>(bandit->getHpMax()) / 50;
    // The ball's 100 leaves exactly a fiftieth of the full life, the most at which the burn is
    // expected to finish the bandit. The returned damage then includes that remainder.
    bandit->hp = 100 + fiftieth;
    VU5Ball* fireBall = battle.ballOn(bandit, 100);
    fireBall->setHost(warlock);
    warlock->processBallCrit(fireBall);
    // Cleared after processBallCrit, so that no rate left by that call can double the 100 and kill
    // without the burn.
    fireBall->critRate = 0;
    EXPECT_EQ(battle->processMonsterDemage(fireBall, bandit), 100 + fiftieth);
}

TEST(Damage, TricksInOrderMultiply) {
    CombatRange battle;
    VU5UnitLayer* victim = battle.dummy();
    int stage = 0;
    // Every ball carries the same 10, so these are the factors 1, 2, 4 and 12: the second and
    // third tricks double what came before and the fourth triples it.
    for (const int expected : {10, 20, 40, 120}) {
        VU5Ball* trick = battle.ballOn(victim, 10);
        trick->comboStage = ++stage;
        EXPECT_EQ(battle->processMonsterDemage(trick, victim), expected);
    }
}

TEST(Damage, AMonsterIsRobbedOnlyOnceInAWhile) {
    CombatRange battle;
    battle->ownSide->gift4L4 = true;
    VU5UnitLayer* victim = battle.dummy();
    VU5Ball* grab = battle.ballOn(victim, 1);
    grab->stealLevel = 3;
    // Rates count in thousandths, so this theft is certain and only the waiting time can stop the
    // second one.
    grab->stealChance = 1000;
    const int gold = battle->getGold();
    for (int tries = 0; tries < 2; ++tries)
        battle->processMonsterDemage(grab, victim);
    EXPECT_EQ(battle->getGold(), gold + 11);
}

TEST(KnockBack, PushesAwayFromTheBlowThreeTimesAtMost) {
    CombatRange battle;
    VU5UnitLayer* victim = battle.dummy();
    // The blow is never put in play, so the test holds it itself while the battle runs on.
    const Strong<VU5Ball> blow = make<VU5Ball>()->setHost(battle.placeTower(unit::Priest, {0, 0}));
    for (int push = 0; push < 4; ++push) {
        // Taken anew from where the victim now stands, so that each push leads to the right.
        blow->origin = victim->getPosition() - Point{50, 10};
        battle->processCrash(blow, victim);
        battle.wait(0.2);
        victim->stand();
    }
    // Three pushes of 100 px, the fourth adding nothing. The origin's 10 px in height must not
    // slant the push: 100 px along that line would gain only some 98 px in x, 294 in all, outside
    // the tolerance of 3.
    EXPECT_NEAR(victim->getPositionX(), CombatRange::Middle.x + 300, 3);
    EXPECT_EQ(victim->fixedEndPoint, CombatRange::Middle);
}

TEST(KnockBack, TheLessonsCertainPushIsSpentOnTheFirstPush) {
    CombatRange battle;
    VU5UnitLayer* victim = battle.dummy();
    const Strong<VU5Ball> blow = make<VU5Ball>()->setHost(battle.placeTower(unit::Priest, {0, 0}));
    blow->origin = victim->getPosition() - Point{50, 10};
    // A reference, so that the test sees the engine's own flag being spent.
    bool& lesson = VU5GuideEngine::getInstance()->crashLesson;
    lesson = true;
    battle->processCrash(blow, victim);
    battle.wait(0.3);
    EXPECT_FALSE(lesson) << "every later knock-back roll would succeed";
    // Reset even when the check above fails, as the flag would otherwise carry over into later
    // tests in this process.
    lesson = false;
}

TEST(KnockBack, APushedStoneFreesItsCellAndBlocksTheNext) {
    CombatRange battle;
    battle.forgetProps();
    VU5Field& from = battle.cell({4, 2});
    VU5Field& to = battle.cell({5, 2});
    VU5UnitLayer* stone = battle.standMonster(unit::MatrixStone, from.getUnitPosition());
    // Stone and cell are linked by hand in both directions, and the cell closed to building, as
    // the state that the push has to undo here and set up again on the next cell.
    stone->currentField = &from;
    from.placedUnit = stone;
    from.canBuild = false;
    const Strong<VU5Ball> blow = make<VU5Ball>()->setHost(battle.placeTower(unit::Priest, {0, 0}));
    blow->origin = stone->getPosition() - Point{100, 0};
    battle->processCrash(blow, stone);
    // Checked without a wait: the cells change hands within processCrash itself, not when the
    // stone comes to rest.
    EXPECT_FALSE(from.placedUnit);
    EXPECT_TRUE(from.canBuild);
    EXPECT_EQ(to.placedUnit, stone);
    EXPECT_FALSE(to.canBuild);
    EXPECT_EQ(stone->currentField, &to);
}

TEST(KnockBack, APushedFighterOfAnArenaLeavesItsCellEmptyAndTakesTheNext) {
    CombatRange battle{{.mode = battleMode::Pvp}};
    VU5UnitLayer* fighter = battle.placeTower(unit::Priest, {4, 2}, EnemySide);
    const Strong<VU5Ball> blow = make<VU5Ball>()->setHost(battle.placeTower(unit::Priest, {2, 2}));
    blow->origin = fighter->getPosition() - Point{100, 0};
    battle->processCrashPvP(blow, fighter);
    // A cell records its tower twice, as a pointer and as a flag, and both must be cleared.
    EXPECT_FALSE(battle.cell({4, 2}).tower || battle.cell({4, 2}).hasTower);
    EXPECT_EQ(battle.cell({5, 2}).tower, fighter);
    EXPECT_EQ(fighter->currentField, &battle.cell({5, 2}));
}

TEST(KnockBack, AnArcherPushedOutOfATreeLeavesNoCrownDrawnOverIt) {
    CombatRange battle{{.mode = battleMode::Pvp}};
    VU5Field& treeCell = battle.plantTree({4, 2}, treeKind::Druid);
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {4, 2}, EnemySide);
    // Without these two the last check could pass on a crown that was never drawn.
    ASSERT_TRUE(archer->onTree);
    ASSERT_TRUE(treeCell.tree->cover->isVisible());
    const Strong<VU5Ball> blow = make<VU5Ball>()->setHost(battle.placeTower(unit::Priest, {2, 2}));
    blow->origin = archer->getPosition() - Point{100, 0};
    battle->processCrashPvP(blow, archer);
    ASSERT_EQ(archer->currentField, &battle.cell({5, 2}));
    EXPECT_FALSE(treeCell.tree->cover->isVisible());
}

} // namespace
