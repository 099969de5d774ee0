/*
 * Decides what happens when a unit runs out of hit points and how certain kinds answer a hit.
 * faceDeath tries the rescues in a fixed order: those that return early come first, then the
 * escapes of single kinds, and last the rules for guards, torn victims and dungeons. A unit counts
 * as saved when its hit points are above 0 or a later step has been scheduled. reactByKind sheds
 * armour first and then handles splits, form changes and counters, many of them limited by a count
 * or flag that is used up.
 */
#include "battle/unit/UnitWorld.h"
#include "battle/unit/life/Hit.h"

namespace {

constexpr int IceCoffinSkill = 215;

bool onHell(const VU5UnitLayer& unit) {
    return unit.battle()->difficulty == difficulties::Hell;
}

bool atOrBelow(const VU5UnitLayer& unit, float share) {
    return unit.hp <= unit.getHpMax() * share;
}

// Ways back from death

void clingToLife(VU5UnitLayer& unit, int ticks) {
    unit.hp = 1;
    unit.invincible = true;
    unit.invincibleTime = ticks;
    unit.schedule(&VU5UnitLayer::invincibleThread, 0.1f);
}

void leavePlay(VU5UnitLayer& unit) {
    unit.invulnerable = unit.untouchable = true;
}

void sealLichInIce(VU5UnitLayer& lich) {
    // Above 0, so the lich is no longer dying while it is frozen.
    lich.hp = 5;
    lich.shieldRemit = true;
    lich.frozenWithTime(30000);
}

void collapseSkeletonKing(VU5UnitLayer& king) {
    VU5BattleLayer& battle = *king.battle();
    king.stopActionsAndAnimation();
    king.setVisible(false);
    king.image->setOpacity(0);
    leavePlay(king);
    king.reset();
    // useKindsEscape asks for a count of 0, so raising it here keeps the king from rising this way
    // again.
    ++king.kingRebirths;
    battle.deadEffect(king.getDeadEffectType(), king.getPosition(), king.getLocalZOrder());
    king.scheduleOnce(&VU5UnitLayer::skeletonKingRebornAfterTime, battle.scaled(0.3f));
}

// The growth goes up before wormBallUpgrade, which reads it. The caller makes sure of more than
// three segments, so at least three remain.
void sacrificeWormTail(VU5UnitLayer& head) {
    ++head.wormGrowth;
    head.reset();
    head.wormBallUpgrade();
    head.wormSegments.removeAt(head.wormSegments.size() - 1)->wormDie();
}

void knockOutChimeraHead(VU5UnitLayer& head) {
    leavePlay(head);
    head.faint(head.headRecoverTime);
    if (head.headUltraNode)
        head.headUltraNode->setVisible(false);
    head.schedule(&VU5UnitLayer::headRecoverThread, 0.01f);
}

void beatDevilArm(VU5UnitLayer& arm) {
    arm.hp = 1;
    leavePlay(arm);
    arm.stunned = arm.armBeaten = arm.noBars = true;
    arm.hideProgress();
    arm.removeComponents();
    arm.battle()->devilArmDeadTip(arm.getType());
}

void useKindsEscape(VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Lich:
        if (unit.ishaveSkill(IceCoffinSkill) && unit.lichCooldown <= 0)
            sealLichInIce(unit);
        break;
    case unit::InfernalWarrior:
        // The exchange spends the second life in the same step that tests it, so the next death
        // finds it gone.
        if (std::exchange(unit.secondLife, false)) {
            clingToLife(unit, 80);
            unit.continueMarch();
        }
        break;
    case unit::SkeletonKing:
        // This escape is kept for Hell difficulty and for a king who has not yet been reborn.
        if (onHell(unit) && unit.kingRebirths == 0)
            collapseSkeletonKing(unit);
        break;
    case unit::Worm:
        if (unit.isWormHead && onHell(unit) && unit.wormSegments.size() > 3)
            sacrificeWormTail(unit);
        break;
    case unit::ChimeraDragon:
    case unit::ChimeraGoat:
    case unit::ChimeraLion: knockOutChimeraHead(unit); break;
    case unit::GhostSailor:
        if (!unit.ghostMateChanged)
            unit.ghostMateChenge();
        break;
    case unit::DevilLeftArm:
    case unit::DevilRightArm: beatDevilArm(unit); break;
    }
}

void makeLastStand(VU5UnitLayer& berserker) {
    // faceDeath tests this flag, so clearing it keeps the berserker from making the stand again
    // until it is set once more.
    berserker.pvpActionReady = false;
    clingToLife(berserker, 50);
    if (berserker.getGiftLevel() >= 6)
        berserker.lastStandBonus = 70;
}

void fallToTheWolves(VU5UnitLayer& victim) {
    victim.battle()->clearTearAttackers(&victim);
    victim.battle()->processWolfSpeedUp(&victim, 0.5f);
    victim.isBeTearEnd();
}

void useDungeonEscapes(VU5UnitLayer& unit) {
    unit.tianyuLogic();
    const float undying = unit.getDProper(dproper::Undying);
    // The reprieve is granted once, and ends in death.
    if (undying > 0 && unit.hp <= 0) {
        // While the reprieve lasts, further deadly hits put the unit back to 1. Once it is over, a
        // tired unit gets no other and stays at 0.
        if (unit.invincible)
            unit.hp = 1;
        else if (!unit.tired)
            clingToLife(unit, 200);
        if (unit.hp > 0)
            unit.resetDProper(dproper::UndyingDamage, undying);
    }
}

// Reactions

void shedArmourPiece(VU5UnitLayer& unit) {
    VU5BattleLayer& battle = *unit.battle();
    // Strictly below half: with a maximum of 100, armour 50 keeps the shield and 49 loses it.
    if (unit.isType(unit::SkeletonShielded) && unit.armour < unit.getApMax() / 2) {
        unit.turnToMonster(unit::SkeletonHelmeted);
        battle.shieldFly(&unit);
        unit.walkAnimate();
        unit.continueMarch();
    }
    // A separate test and not an else, so a skeleton that has just lost its shield to a heavy blow
    // can lose its helmet in the same call.
    if (unit.isType(unit::SkeletonHelmeted) && unit.armour <= 0) {
        unit.turnToMonster(unit::SkeletonFighter);
        battle.hemletFly(&unit);
        unit.walkAnimate();
        unit.continueMarch();
    }
    if (unit.isType(unit::Exploder) && unit.armour <= 0 && unit.carriesBomb) {
        battle.bombDown(&unit);
        unit.carriesBomb = false;
        unit.continueMarch();
    }
}

void thirstForBlood(VU5UnitLayer& wolf) {
    // A thirst still running is not restarted. When it has run out, a hit at half health or less
    // begins another.
    if (wolf.bloodSuckTime > 0 || !atOrBelow(wolf, 0.5f))
        return;
    wolf.immuneSlow = wolf.immuneMeleeSlow = true;
    wolf.bloodSuckTime = 75;
    wolf.showSuckBloodEffect();
}

/// Whether the unit has sunk to its next split, which this uses up.
bool takesSplit(VU5UnitLayer& unit) {
    // With a splitStep of 20 and 4 splits left, falling to 79% gives 3, which is below 4, so a
    // split is used. The next comes below 60%: 59% gives 2, below the 3 left. One call uses one
    // split, however far the health fell.
    if (static_cast<int>(unit.hp / unit.getHpMax() * 100 / unit.splitStep) >= unit.splitsLeft || unit.splitsLeft <= 0)
        return false;
    --unit.splitsLeft;
    return true;
}

void bearTwins(VU5UnitLayer& parent, int type, int power) {
    const Point place = parent.getPosition();
    parent.createBirth({place - Point{20, 0}, place + Point{20, 0}}, type, power);
}

void slipIntoGhostForm(VU5UnitLayer& psyker) {
    if (!onHell(psyker) || !takesSplit(psyker))
        return;
    psyker.psykerGhostBegin();
    psyker.continueMarch();
    psyker.battle()->thunderTotemsAttack(&psyker);
}

void splitYellowSlime(VU5UnitLayer& slime) {
    if (slime.removed || slime.splitsLeft <= 0 || !atOrBelow(slime, 0.5f))
        return;
    // Marked as removed before the twins are born, so another hit on the same slime cannot split
    // it again. Each twin gets half its power.
    slime.removed = true;
    --slime.splitsLeft;
    bearTwins(slime, unit::SlimeYellow, slime.getPower() / 2);
}

void splitYellowKing(VU5UnitLayer& king) {
    // The two splits are independent and can both happen on one hit: small slimes of a quarter of
    // the power, and at half health two kings of half the power. The parent stays alive.
    if (takesSplit(king)) {
        bearTwins(king, unit::SlimeYellow, king.getPower() / 4);
        king.showSpliteEffect();
    }
    if (king.bigSplitsLeft > 0 && atOrBelow(king, 0.5f)) {
        --king.bigSplitsLeft;
        bearTwins(king, unit::SlimeKingYellow, king.getPower() / 2);
    }
}

/// Returns how long the marquis is busy.
float fireBulletRain(VU5UnitLayer& marquis) {
    VU5BattleLayer& battle = *marquis.battle();
    // Played even without a target, because its length is returned as the wait before the form
    // change. With a target it is stopped and played again, now facing that target.
    const float time = marquis.attackAnimate(marquis.gameSpeed());
    if (VU5UnitLayer* target = battle.getMarquisShootTarget(&marquis)) {
        marquis.stopAllActions();
        marquis.face(target->getPosition());
        marquis.holdFor(60);
        marquis.attackAnimate(marquis.gameSpeed());
        battle.fireShootTargetAround(&marquis, target);
    }
    return time;
}

float howl(VU5UnitLayer& marquis) {
    const UnitList victims = marquis.battle()->getMarquisFearTargets(&marquis);
    // With nobody to frighten there is no roar, and the form change follows without a wait.
    if (victims.empty())
        return 0;
    marquis.stopAllActions();
    marquis.holdFor(130);
    const float time = marquis.marquipsFireScaryAnimate();
    marquis.battle()->fireFear(&marquis, victims, 100);
    return time;
}

void changeMarquisForm(VU5UnitLayer& marquis) {
    struct Step {
        float hpShare;
        int nextForm;
        float (*skill)(VU5UnitLayer&);
    };
    static constexpr Step steps[] = {{0.7f, unit::WolfMarquis, fireBulletRain}, {0.2f, unit::Marquis, howl}};
    // One step per call, in order. A marquis struck from 90% down to 10% first fires and heads for
    // WolfMarquis; the howl has to wait for a later hit.
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        if (marquis.marquisSkillsUsed[index] || !atOrBelow(marquis, steps[index].hpShare))
            continue;
        marquis.marquisSkillsUsed[index] = true;
        // Set before the scheduling, since changeWolfTypeAfterTime takes the new form from here.
        marquis.pendingType = steps[index].nextForm;
        return marquis.scheduleOnce(&VU5UnitLayer::changeWolfTypeAfterTime, steps[index].skill(marquis));
    }
}

void countFrostStormHit(VU5UnitLayer& unit) {
    // The first two hits are just counted; the third freezes the unit and starts the count again.
    if (++unit.freezeHitCount < 3)
        return;
    unit.freezeHitCount = 0;
    unit.frozenWithTime(10, true);
}

void unleashQuinta(VU5UnitLayer& quinta) {
    // The flag is set only once health is at half or below, because the first test cuts the second
    // short. It lives in ownData(), so Quintas sharing that data change once between them.
    if (!atOrBelow(quinta, 0.5f) || std::exchange(quinta.ownData()->quintaSecondForm, true))
        return;
    quinta.immuneCharm = quinta.immuneFaint = quinta.immuneSlow = quinta.immuneFreeze = true;
    quinta.immuneTaunt = quinta.immuneCrash = true;
    quinta.battle()->marchSetUnits(quinta.friends());
    quinta.quintaChangeType();
}

} // namespace

void beginWolfChange(VU5UnitLayer& unit, int newType) {
    // Must come before the animation, whose end turns the unit into whatever pendingType holds.
    unit.pendingType = newType;
    unit.wolfTypeChangeAnimate(newType);
}

void faceDeath(VU5UnitLayer& unit) {
    // Tree priests save their companions first, before a revive or another one-time escape is
    // spent. The priests themselves and bosses are left out, so they can be killed.
    if (!unit.ownData()->treePriests.empty() && !unit.isType(unit::TreePriest) && !unit.isBoss) {
        unit.hp = 1;
        return;
    }
    // The effect is tested before the exchange, so a unit without it does not use up its revive. A
    // maximum of 301 comes back as 150.
    if (unit.hasEffect(equipEffect::HalfLifeRevive) && !std::exchange(unit.reviveUsed, true)) {
        unit.hp = static_cast<int>(unit.getHpMax() / 2);
        unit.battle()->rebornEffect(unit.getUnitCenter());
        return;
    }

    // Drops any overkill, so the escapes below start from exactly 0.
    unit.hp = 0;
    useKindsEscape(unit);
    if (unit.hasGift(unit::Berserker, 5) && unit.inPvp() && unit.pvpActionReady)
        makeLastStand(unit);
    if (unit.isNoGoldArmor()) {
        unit.hp = 1;
        // A guard hit again during the flicker is kept at 1 hit point, but the change is not
        // started over.
        if (unit.pendingType != unit::Wolf)
            beginWolfChange(unit, unit::Wolf);
    }
    // Runs even when a step above has saved the unit, so the tearing ends either way.
    if (unit.beingTorn)
        fallToTheWolves(unit);
    if (unit.inDungeon())
        useDungeonEscapes(unit);
}

void reactByKind(VU5UnitLayer& unit) {
    shedArmourPiece(unit);
    // The type is read after the armour has been shed, so a unit transformed there is handled by
    // its new kind.
    switch (unit.getType()) {
    case unit::BloodWolf: thirstForBlood(unit); break;
    case unit::Psyker: slipIntoGhostForm(unit); break;
    case unit::SlimeYellow: splitYellowSlime(unit); break;
    case unit::SlimeKingYellow: splitYellowKing(unit); break;
    }
    if (unit.marquisShot || unit.marquisFear)
        changeMarquisForm(unit);
    if (unit.treeSkin && unit.armour <= 0)
        unit.treeSkinEnd();
    if (unit.enemyData()->frostStormLeader)
        countFrostStormHit(unit);
    if (unit.isType(unit::Quinta))
        unleashQuinta(unit);
    if (unit.isType(unit::DemonCircle))
        ++unit.battle()->demonCircleHits;
}
