/*
 * Gives the living enemies their turn in every tick of a running battle. monsterThread walks the
 * enemy list and hands each monster to play as a MonsterTurn, which carries the battle, the
 * monster and the speed through the helpers. play runs lessons, skills and the attack first, then
 * what the stage adds, such as statue, maze or pearl shell, and last the chase, mind control and
 * the remaining skills. The helpers check their own conditions and return when they do not apply,
 * so a turn is mostly a row of quick refusals.
 */
#include "app/ids/ItemIds.h"
#include "battle/waves/MonsterTurn.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/player/VU5PlayerInfo.h"

using namespace waves;

namespace {

// Null means nobody to hit, and attack() then does nothing. A taunter comes before everything
// else, even before the tower chosen for the lesson.
VU5UnitLayer* victimOf(const MonsterTurn& turn, int action) {
    auto& [battle, monster, speed] = turn;
    if (monster.taunter)
        return monster.taunter;
    // The archers of the guard's lesson show what he can take.
    if (battle.isTeachBattle && battle.isStage(chapters::Bandits, 2, difficulties::Normal) &&
        monster.isType(unit::SkeletonArcher) && monster.spawnWave == 3)
        return battle.guideTower && !battle.guideTower->isDisregard() ? battle.guideTower.get() : nullptr;
    return monster.getTarget(monster.enemies(), action);
}

/// Monsters fight only when a taunt has stopped them, unless they are of an aggressive kind.
void attack(const MonsterTurn& turn) {
    auto& [battle, monster, speed] = turn;
    // readyToAttack() is asked last, so just of monsters that are allowed to fight at all.
    if (!((monster.taunted && monster.standing) || monster.isNoAttackLimit()) || !turn.readyToAttack())
        return;
    using namespace actionMode;
    const int action = monster.realActionMode();
    // These modes act without a victim and pass null. The modes below need one, and a mode in
    // neither list does nothing here.
    if (isOneOf(action, SkeletonSpell, Laser, TreeSkin)) {
        battle.doAction(&monster, nullptr, action);
    } else if (isOneOf(action, Melee, Ranged, MultiShot, BurnBolt, Wine, ThrowExplode)) {
        if (VU5UnitLayer* victim = victimOf(turn, action))
            battle.doAction(&monster, victim, action);
    }
}

// Works beside attack() with a gate of its own: being controlled is enough, no taunt is needed,
// and neither taunter nor lesson affects the choice of target.
void attackUnderControl(const MonsterTurn& turn) {
    auto& [battle, monster, speed] = turn;
    if (!monster.mindControlled || !turn.readyToAttack())
        return;
    const int action = monster.realActionMode();
    if (VU5UnitLayer* victim = monster.getTarget(monster.enemies(), action))
        battle.doAction(&monster, victim, action);
}

/// Between the maze's two gates a monster finds its own way.
void steerThroughMaze(const MonsterTurn& turn) {
    auto& [battle, monster, speed] = turn;
    const VU5Map& map = *battle.map;
    VU5Field* cell = monster.getCurrentField();
    if (!cell)
        return;
    // A monster stays on the start cell for many ticks. The flag and the empty aStarPath together
    // keep the search from starting anew in each of them.
    if (!monster.astarWalker && monster.aStarPath.empty() && cell->getGridPos() == map.aStarStart) {
        monster.astarWalker = true;
        monster.autoAStarPathBegin(battle.getAStarPath(cell, battle.getField(map.aStarGoal), true));
    }
    if (monster.astarWalker && cell->getGridPos() == map.aStarGoal) {
        monster.astarWalker = false;
        // The path is rebuilt in full but the monster is not moved, since the last argument is
        // false. The index must then skip what lies behind it: of 6 points it gets index 4, the
        // last but one, instead of walking from the start again.
        battle.processMonsterPath(map.path, &monster, false);
        monster.pathIndex = static_cast<int>(monster.path.size()) - 2;
        monster.continueMarch();
    }
}

// A circle works once per monster, within 40 pixels of its centre, and evolveCells remembers it.
// The loop goes on after a change, so a further circle in reach would start from the new kind.
void evolve(const MonsterTurn& turn, const FieldList& circles) {
    auto& [battle, monster, speed] = turn;
    for (int index = 0; index < circles.size(); ++index) {
        VU5Field* circle = circles[index];
        if (circle->getCenter().distance(monster.getPosition()) >= 40 || monster.evolveCells.contains(circle))
            continue;
        const int evolved = battle.getEvolveType(monster.getType());
        // Getting its own kind back means there is no further form, and then the circle is not
        // marked as used.
        if (evolved == monster.getType())
            return;
        monster.evolveCells.add(circle);
        battle.evolveAnimate(index);
        monster.turnToMonster(evolved);
        monster.walkAnimate();
        monster.continueMarch();
        battle.evolveSmokeAnimate(monster.getCenter(), monster.getLocalZOrder() + 10);
    }
}

void showStatueDamage(VU5BattleLayer& battle) {
    const int hp = battle.statueHp;
    battle.greenBar->setGreenBarPercentage(hp, battle.statueHpMax);
    VU5Sound::hitSound(1);
    Sprite* statue = battle.statue;
    if (!statue)
        return;
    battle.beat(statue->getPosition() + Point{10 - VU5Dice::below(20), 70 - VU5Dice::below(20)});
    // The picture follows the HP left: 44 shows statue2, 24 statue3 and 9 statue4. From 45 upwards
    // the texture is not touched.
    if (hp < 45)
        statue->setTexture(hp < 10 ? "statue4.png" : hp < 25 ? "statue3.png" : "statue2.png");
}

void strikeStatue(const MonsterTurn& turn) {
    constexpr float CollapseTime = 0.6f;
    VU5BattleLayer& battle = turn.battle;
    VU5UnitLayer& monster = turn.monster;
    // reachedStatue lets a monster strike once, though it may stand within 50 pixels for many
    // ticks. The HP check keeps the collapse from being started twice: a blow that takes 3 HP to
    // -2 brings it down, and later arrivals stop here.
    if (monster.reachedStatue || battle.statueHp <= 0 ||
        monster.getPosition().distance(centreOf({battle.statueCol, battle.statueRow})) >= 50)
        return;
    monster.reachedStatue = true;
    battle.statueHp -= battle.reachStatueDeamge(monster.fishManKind);
    showStatueDamage(battle);
    if (battle.statueHp < 1) {
        battle.destroyStatue(CollapseTime);
        // Defeat waits as long as the collapse lasts, so that the fall can be seen.
        battle.after(CollapseTime, [&battle] { battle.delayedLose(); });
    }
}

/// The special shell gives up its pearl when it bites while a light is on it.
void stepOnPearlShell(const MonsterTurn& turn) {
    constexpr int PearlSecret = 26;
    auto& [battle, monster, speed] = turn;
    VU5Field* cell = monster.getCurrentField();
    VU5UnitLayer* shell = cell && cell->shellFlag ? cell->shellUnit.get() : nullptr;
    if (!shell || shell == &monster || !shell->litUp || playerInfo().getSecret(PearlSecret) ||
        monster.getPosition().distance(cell->getCenter()) >= 30)
        return;
    // The flags are cleared at once, so another monster whose turn comes later in this tick finds
    // no shell. The bite itself hurts 0.3 seconds later.
    cell->hasShell = cell->shellFlag = false;
    battle.afterFor(0.3f, &monster, [](VU5UnitLayer* bitten) { bitten->shellDemageAfter(); });
    shell->setVisible(false);
    shell->hp = 0;
    battle.shellXEffect(shell->getPosition(), monster.getLocalZOrder() + 1);
    revealSecret(battle, {PearlSecret, item::Pearl, cell->getCenter()});
}

// The wolf shows itself for the last 200 pixels before the end of its path. The check for an empty
// path has to come before back() is used.
void unhideNearExit(VU5UnitLayer& monster) {
    if (monster.shadowWolfKind && monster.sneaking && !monster.path.empty() &&
        monster.getPosition().distance(monster.path.back()) <= 200)
        monster.unSneak();
}

void chaseTornUnit(const MonsterTurn& turn) {
    auto& [battle, wolf, speed] = turn;
    VU5UnitLayer* prey = wolf.tearTarget;
    if (!prey)
        return;
    const bool stillMarked = !prey->tired && prey->beingTorn;
    // The chase starts in one tick and is followed up in later ones: the return below keeps the
    // wolf from setting out and striking in the same turn.
    if (!wolf.tearChase) {
        wolf.tearChase = stillMarked;
        if (stillMarked)
            wolf.marchTo(prey->getUnitCenter());
        return;
    }
    if (!stillMarked)
        wolf.wolfTearEnd();
    // One strike ends the hunt. Until the prey is in attack range the wolf just keeps marching.
    if (wolf.getPosition().distance(prey->getUnitCenter()) <= wolf.getAttackRange()) {
        wolf.attackAnimate(speed);
        battle.doAction(&wolf, prey, wolf.actionMode());
        wolf.wolfTearEnd();
    }
}

void play(const MonsterTurn& turn, const FieldList& evolveCircles) {
    auto& [battle, monster, speed] = turn;
    if (battle.isTeachBattle)
        turn.triggerLessons();
    turn.useKindSkills();
    attack(turn);

    if (battle.statueStage) {
        evolve(turn, evolveCircles);
        strikeStatue(turn);
    } else if (battle.mazeMap && !battle.mazeGateStage) {
        // This ends the turn, not just the maze step: circle walkers also miss the chase, the
        // controlled attack and the beast and demon skills below.
        if (monster.circleWalker)
            return;
        steerThroughMaze(turn);
    }
    if (battle.chapter == chapters::Sea && battle.stage == 4)
        stepOnPearlShell(turn);

    unhideNearExit(monster);
    chaseTornUnit(turn);
    attackUnderControl(turn);
    turn.useBeastSkills();
    turn.useDemonSkills();
}

} // namespace

void VU5BattleLayer::monsterThread() {
    if (isHalted() || !battleRunning)
        return;
    // The circles are fetched on the first tick that needs them and kept, because evolve() passes
    // a circle's index in this list to the animation.
    if (statueStage && evolveFields.empty())
        evolveFields = getEvolveField();
    // By index, so that what is summoned in this tick takes its turn too.
    const UnitList& monsters = enemySide->units;
    for (int index = 0; index < monsters.size(); ++index) {
        if (VU5UnitLayer* monster = monsters[index]; !monster->isDead())
            play({*this, *monster}, evolveFields);
    }
}
