#pragma once

#include "battle/combat/Combat.h"

namespace combat {

/// One hit of a projectile on a unit while it is being worked out. The running damage goes through a fixed series of
/// rules, each of which rounds it down, so their order matters.
struct Strike {
    VU5BattleLayer& battle;
    VU5Ball& ball;
    VU5UnitLayer& victim;
    VU5UnitLayer* host;       ///< the attacker, if the projectile has one
    VU5BattleData& attackers; ///< the side of the projectile
    int damage = 0;           ///< before armour and reduction
    int dealt = 0;            ///< after them
    bool burnDue = false;

    template <typename Factor>
    void scale(Factor factor) {
        damage = times(damage, factor);
    }
    template <typename Amount>
    void add(Amount amount) {
        damage = static_cast<int>(damage + amount);
    }
    /// Replaces the damage by a share of the victim's maximum HP.
    void takeShareOfHp(double share) { damage = static_cast<int>(victim.getHpMax() * share); }

    bool isFire() const { return ball.damageKind == damageKinds::Fire; }
    bool inDungeon() const { return battle.mode == battleMode::Dungeon; }
    bool hostHasGift(int type, int giftLevel) const { return host && host->hasGift(type, giftLevel); }
};

/// What the attacker's kind, skills and dragons add. Needs a host.
void applyHostRules(Strike& strike);
/// What the cards and leaders of the dungeon add.
void applyDungeonRules(Strike& strike);
/// A thief's try for the victim's purse.
void tryTheft(Strike& strike);
/// Rolls for a critical hit and sets off all that comes with one.
void rollCritical(Strike& strike);
/// All that follows once the damage has been dealt.
void runAfterHitEffects(Strike& strike);

} // namespace combat
