#pragma once

#include "battle/combat/Combat.h"

namespace combat {

/// One action of a unit whose wait is over: it chooses its targets by its action mode, calls the matching attack and
/// sets the wait until its next action.
class Turn {
public:
    Turn(VU5BattleLayer& battle, VU5UnitLayer& unit, VU5UnitLayer* marked, int action)
        : battle(battle), unit(unit), marked(marked), action(action) {}

    void take();

private:
    using Attack = void (VU5BattleLayer::*)(VU5UnitLayer*, VU5UnitLayer*);

    // Turn.cpp
    void dispatch();
    void addDungeonAttacks();
    /// Attacks the enemy it values most for a search mode, and tells whether there was one.
    bool hurl(Attack attack, int searchMode);
    /// Attacks the marked enemy, its old target or a new one, and tells whether there was one.
    bool engage(Attack attack);
    /// The target of this action, which it then stays with; without one it waits a full interval.
    VU5UnitLayer* adoptTarget();
    VU5UnitLayer* findEnemy(int searchMode) { return unit.getTarget(enemies(), searchMode); }
    const UnitList& enemies() const { return battle.getEnemyArray(unit.side); }
    const UnitList& friends() const { return battle.getFriendArray(unit.side); }
    void swing() { unit.attackAnimate(battle.getShift()); }
    void reset() { unit.actionCount = 0; }
    /// Resets the wait and counts the action as done.
    void complete();
    /// Tries again as if this share of the wait were already over.
    void retryAt(double share) { unit.actionCount = times(unit.getActionMax(), share); }
    /// The enemy's thunder totems answer a spell.
    void provokeTotems() { battle.thunderTotemsAttack(&unit); }

    // Blades, hammers and charges: TurnBlows.cpp
    void melee();
    void cleave();
    void chop();
    void dropCombo();
    int crashChance(const VU5UnitLayer& target) const;
    void throwHammer();
    void charge();
    void readyPhantomCharge();
    void phantomCharge();
    Point chargeDirection();
    void steal();
    void flyBlade();
    void trick();
    void sweep();
    void rake();
    void ring();
    void shieldBash();

    // Shots and breaths: TurnShots.cpp
    void shoot();
    bool crashesInstead();
    bool strikesCloseInstead(const VU5UnitLayer& target) const;
    void multiShot();
    void showShot();
    void endShot();
    void aim();
    VU5UnitLayer* chooseAimTarget();
    void barrage();
    void shootMany();
    void whirlShot();
    void batteryFire();
    void dragonAction();

    // Healing and spells: TurnSpells.cpp
    void healOne();
    void healSeveral();
    void healPair();
    void healTrees();
    void healChain();
    void poisonedHeal();
    void giveHeal(VU5UnitLayer& patient, float factor = 1);
    void shareOwnHeal();
    void actWithoutPatient();
    void massHeal();
    void holyShield();
    void treeSkin();
    void blizzard();
    void thunderAll();
    void lightning();
    void callStar(VU5UnitLayer* target);
    void soulWave();
    void water();
    void charm();
    void raiseDead();
    void moonFire();
    void druidStorm();
    void fixShip();

    VU5BattleLayer& battle;
    VU5UnitLayer& unit;
    VU5UnitLayer* marked; ///< the enemy that the player has tapped
    const int action;
    bool endsEarly = false; ///< nothing is added to this action
};

} // namespace combat
