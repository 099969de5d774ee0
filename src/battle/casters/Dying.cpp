/*
 * Plays out the death of a unit on the battle map. delayDie books the release of the unit first
 * and then picks one ending: a burst for missiles and ice blocks, a break for barrels, a fall for
 * the rest. The last two end in a fade. On a barrel stage a break also advances a count kept on
 * the battle, which feeds the panel labels, a secret and a reward.
 */
#include "battle/casters/Casting.h"
#include "battle/hud/VU5CardLayer.h"

using namespace casting;

namespace {

constexpr float CorpseDelay = 0.2f;
// Longer than CorpseDelay, so that the fade has started before the unit is released.
constexpr float ReleaseDelay = 2;

void countBrokenBarrel(VU5BattleLayer& battle, const VU5UnitLayer& barrel) {
    constexpr int PowderSecret = 22;
    constexpr int PowderReward = 40000;
    constexpr int PowderText = 337;

    // Stored before the labels and the secret are looked at, so both count this barrel too.
    const int broken = battle.getBucketBreakCount() + 1;
    battle.setBucketBreakCount(broken);
    if (const VU5CardLayer* panel = battle.controlPanel; panel && panel->waveLabel && panel->waveTotalLabel) {
        panel->waveLabel->setString(std::to_string(broken));
        panel->waveTotalLabel->setString(std::to_string(battle.bucketGoal));
    }
    // The test is for equality, so one break alone can set the flag: with bucketSecretCount at 30,
    // the 30th does and the 31st does not.
    if (battle.difficulty == difficulties::Normal && !battle.stageEndless && broken == battle.bucketSecretCount &&
        battle.isSecretOpen(PowderSecret))
        battle.powderBarrelNext = true;
    // The payout depends on the barrel's type and not on the count.
    if (barrel.isType(unit::FireBucket)) {
        battle.addItem(PowderReward, true, barrel.getPosition() + Point{0, 100});
        announceSecret(battle, PowderSecret, PowderReward, 1, PowderText);
    }
}

void breakBarrel(VU5BattleLayer& battle, VU5UnitLayer& barrel) {
    barrel.setVisible(false);
    battle.bucketBreak(barrel.getUnitCenter(), barrel.isType(unit::FireBucket) ? 2 : 0);
    if (battle.bucketStage)
        countBrokenBarrel(battle, barrel);
}

/// Tells whether the body stays in sight, to play an animation of its own.
bool showDeath(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    const int zOrder = unit.getLocalZOrder();
    // The first match wins. Ash goes before the model's own death frames, but a boss taken as ash
    // drops through to the cases below.
    if (unit.takenAsAsh && !unit.isBoss) {
        battle.ashesEffect(unit.getPosition() - Point{0, 3}, unit.isFlipped(), zOrder - 3);
    } else if (unit.model.deathFrames != 0) {
        unit.dieAnimate(battle.getShift());
        return true;
    } else if (unit.getDeadEffectType() == deathEffect::Machine) {
        battle.machineDead(&unit);
    } else if (unit.isType(unit::Captain) && !unit.tiredAtHalf) {
        battle.ghostBeginSmoke(unit.getPosition(), zOrder + 1);
    } else if (unit.isBonePrison) {
        unit.bonePrisonDieAnimate();
        return true;
    } else {
        battle.deadEffect(unit.getDeadEffectType(), unit.getUnitCenter(), zOrder);
    }
    return false;
}

void fall(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    // Read before the overlays and effects are touched, because the ice effect is played only at
    // the end.
    const bool inIce = unit.frozenOverlay && unit.frozenOverlay->isVisible();
    if (unit.bubbleOverlay)
        unit.bubbleOverlay->setVisible(false);
    if (!showDeath(battle, unit))
        unit.setVisible(false);
    unit.hideEffectAnimate();
    unit.dieSound();
    if (inIce)
        battle.iceBreak(unit.getPosition() + Point{2, -16}, unit.getLocalZOrder() + 1);
    // Hides the clone even if showDeath has asked to keep the body in sight.
    if (unit.shadowClone) {
        battle.ghostEndSmoke(unit.getUnitCenter(), mapOrder::Effect);
        unit.setVisible(false);
    }
}

} // namespace

void VU5BattleLayer::delayDie(VU5UnitLayer* unit) {
    // Comes before the branches, so the early return for missiles and ice blocks still leads to a
    // release.
    afterFor(ReleaseDelay, unit, [this](VU5UnitLayer* dead) { safeRelease(dead); });
    if (unit->isType(unit::Missile, unit::IceBlock)) {
        unit->setVisible(false);
        if (unit->isType(unit::Missile))
            missileBombEffect(unit->getUnitCenter());
        else
            iceBreak(unit->getPosition(), unit->getLocalZOrder());
        return;
    }
    // A barrel with noDeathEffect goes through fall, so it is not added to the break count.
    if (unit->isType(unit::Bucket, unit::IronBucket, unit::FireBucket) && !unit->noDeathEffect)
        breakBarrel(*this, *unit);
    else
        fall(*this, *unit);
    afterFor(CorpseDelay, unit, [](VU5UnitLayer* dead) { dead->fadeOut(); });
}
