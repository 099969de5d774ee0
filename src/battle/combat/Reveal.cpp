/*
 * Lets seers uncover hidden units and frost dragons chill those near them, and ages corpses.
 * scaleThread has the own side watch the enemy and, in PvP, the enemy watch back. scaleLogic picks
 * the watchers able to act, checks each subject against them, keeps the result in litUp and lets
 * showAsLit turn it into looks. The previous litUp value matters, because a unit just found is
 * treated differently from one already in the light.
 */
#include "battle/combat/Combat.h"

#include "battle/records/VU5Corpse.h"

using namespace combat;

namespace {

void fitLightCircle(const VU5UnitLayer& seer) {
    // The circle at scale 1 stands for a range of 100, so a range of 300 needs scale 3. Once the
    // scale fits, no new action is started.
    const float scale = seer.getAttackRange() / 100;
    if (seer.lightCircle && seer.lightCircle->getScale() != scale)
        seer.lightCircle->runAction(act::scaleTo(0.4f, scale));
}

/// The cold of a frost dragon's blood gnaws at those near it and makes ice hurt them more.
void radiateCold(VU5BattleLayer& battle, const VU5UnitLayer& dragon, VU5UnitLayer& victim) {
    constexpr float BiteInterval = 5;
    // Cleared before the distance check, so a victim that steps out of range loses the weakness on
    // that very pass.
    victim.coldWeakness = 0;
    if (distanceBetween(dragon, victim) > dragon.getFrostDragonBloodRange())
        return;
    victim.coldWeakness = dragon.dragonLevel * 0.5f;
    // Grows with the battle speed, and a bite follows when it reaches 5. Leaving the range does
    // not reset it, so a victim that returns goes on from its old count.
    victim.frostBloodCount += battle.speed;
    if (victim.frostBloodCount < BiteInterval)
        return;
    victim.frostBloodCount = 0;
    VU5Ball* bite = battle.fireBallOnUnit(dragon.getDemage() * 0.2f, victim.getUnitCenter(), dragon.side);
    bite->damageKind = damageKinds::Ice;
    bite->hitEffectKind = hitEffects::ShieldBurst;
}

bool isSeer(const VU5UnitLayer& unit) {
    return unit.isType(unit::Seer, unit::Sage);
}

void slowInTheLight(VU5UnitLayer& unit, bool seen, float percent) {
    // Acts on a change alone: if the unit is seen and already slowed, or neither, marchSet is not
    // run again.
    if (percent <= 0 || seen == (unit.dungeonSlowFloor > 0))
        return;
    unit.dungeonSlowFloor = seen ? percent : 0;
    unit.marchSet();
}

void showRevealMark(const VU5UnitLayer& unit, bool shown) {
    if (unit.litOverlay)
        unit.litOverlay->setVisible(shown);
    if (unit.sneaking && unit.fullyInvisible)
        unit.image->setOpacity(shown ? 255 : 0);
}

void showAsLit(const VU5BattleLayer& battle, VU5UnitLayer& unit, bool wasLit) {
    // Hidden and unlit: the mark goes off and a player's selection is dropped, so the unit cannot
    // stay chosen while unseen.
    if (unit.sneaking && !unit.litUp) {
        showRevealMark(unit, false);
        if (unit.chosen)
            unit.unChoose();
    } else if (unit.sneaking) {
        if (battle.isPvp())
            return;
        // lit() runs on the first pass in the light; on later passes it is enough to keep the mark
        // shown.
        if (wasLit)
            showRevealMark(unit, true);
        else
            unit.lit();
    } else if (unit.visibleOnlyWhenLit) {
        // A shell stays as it is until light reaches it, while other units of this sort are shown
        // even when unlit. Being touchable depends on the light for both.
        if (unit.litUp || wasLit || !unit.isType(unit::Shell))
            unit.setVisible(true);
        unit.untouchable = unit.concealed = !unit.litUp;
    } else {
        showRevealMark(unit, false);
    }
}

} // namespace

void VU5BattleLayer::scaleThread() {
    if (isHalted())
        return;
    scaleLogic(ownSide->units, enemySide->units);
    if (isPvp())
        scaleLogic(enemySide->units, ownSide->units);
}

void VU5BattleLayer::scaleLogic(const UnitList& watchers, const UnitList& subjects) {
    const UnitList active = watchers.filter([](const VU5UnitLayer* watcher) {
        return (isSeer(*watcher) || watcher->isType(unit::FrostDragon)) && !watcher->isDead() && !watcher->tired;
    });
    for (const VU5UnitLayer* watcher : active) {
        if (isSeer(*watcher))
            fitLightCircle(*watcher);
    }

    for (VU5UnitLayer* subject : subjects) {
        // Bosses keep their own looks, but one that hides is found by the light like any other.
        if (subject->isBoss && !subject->sneaking)
            continue;
        bool seen = false;
        for (const VU5UnitLayer* watcher : active) {
            // The loop does not stop at the first seer that sees the subject, because a dragon
            // further on in the list must still get its turn.
            if (isSeer(*watcher))
                seen = seen || distanceBetween(*watcher, *subject) <= watcher->getAttackRange();
            else if (battleRunning && !paused)
                radiateCold(*this, *watcher, *subject);
        }
        const bool wasLit = std::exchange(subject->litUp, seen && (subject->sneaking || subject->visibleOnlyWhenLit));
        // The slowing goes by seen and not by litUp, so it also reaches enemies that were never
        // hidden.
        if (mode == battleMode::Dungeon)
            slowInTheLight(*subject, seen, ownSide->lightSlowPercent);
        showAsLit(*this, *subject, wasLit);
    }
}

void VU5BattleLayer::corpseThread() {
    // Removal comes before ageing, so a corpse whose time runs out in this call remains in the
    // list until the next one.
    corpses.removeIf([](const VU5Corpse* corpse) { return corpse->timeLeft <= 0 || corpse->isUsed; });
    for (VU5Corpse* corpse : corpses)
        corpse->timeLeft -= getShift();
}
