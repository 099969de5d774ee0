/*
 * Runs the tick steps of monsters and of the special skills around them: trails, chains, charges,
 * gazes, running starts, and the abilities of fish, wolves and watchers. The helpers at the top do
 * the geometry, and the steps decide from flags, types and counters on the unit whether to act.
 * gatherPace and chargeAsMurloc both rely on trackStep, which moves the stored positions on, and
 * on turns, which updates the run direction. useFishAbilities and useWolfAbilities pass the longer
 * skills on to methods of their own, some of which set the counter that brought them there. Many
 * actions also end in totemsReact.
 */
#include "battle/unit/ticks/UnitTick.h"
#include "framework/VU5Animate.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Sound.h"

namespace {

constexpr std::size_t TrailLength = 20;
constexpr int DrawFireTicks = 110;

bool isDistracted(const VU5UnitLayer& unit) {
    return unit.taunted || unit.charmed;
}

// A point exactly on an edge counts as outside.
bool isInsideMap(Point point, const VU5Map& map) {
    return point.x > 0 && point.x < map.mapWidth && point.y > 0 && point.y < map.mapHeight;
}

/// Notes the step that the unit has made since the last tick.
Point trackStep(VU5UnitLayer& runner) {
    // std::exchange hands back the old lastPosition while storing the current one. A second call
    // before the unit moves would therefore give a step of zero.
    runner.prevPosition = std::exchange(runner.lastPosition, runner.getPosition());
    return runner.lastPosition - runner.prevPosition;
}

/// Whether a step leaves the direction of the run, which then becomes the step's.
bool turns(VU5UnitLayer& runner, Point step, float tolerance) {
    // Compares unit vectors axis by axis, not by angle. For a run along (1, 0), a step along (0.8,
    // 0.6) changes y by 0.6, which is a turn at a tolerance of 0.5.
    const Point change = step.normalized() - runner.runDirection;
    if (std::abs(change.x) <= tolerance && std::abs(change.y) <= tolerance)
        return false;
    runner.runDirection = step.normalized();
    return true;
}

/// Keeps an overlay behind the unit's back, whichever way it looks.
void trailBehind(const VU5UnitLayer& unit, Sprite& overlay, float distance, float lift) {
    overlay.setFlippedX(unit.isFlipped());
    // Measured from the middle of the unit. A negative distance, as dragChain passes, puts the
    // overlay on the side the unit faces.
    overlay.setPosition(
        {unit.getContentSize().width / 2 + (unit.isFlipped() ? distance : -distance), unit.getUnitHeight() / 2 + lift});
}

// Frees both ends together, since a partner left with its chained flag would go on showing the
// overlay in dragChain. skeletonChainBroken runs while chainPartner is still set.
void breakChain(VU5UnitLayer& lead, VU5UnitLayer& partner) {
    lead.chainLead = false;
    lead.skeletonChainBroken();
    for (VU5UnitLayer* prisoner : {&lead, &partner}) {
        prisoner->chained = false;
        prisoner->chainPartner = nullptr;
        prisoner->hideChainsEffect();
    }
}

bool isInGaze(const VU5UnitLayer& medusa, Point point) {
    const Point sight = point - (medusa.getPosition() + medusa.getHeadPosition(!medusa.isFlipped()));
    const float angle = std::abs(toDegrees(sight.angle()));
    // The angle has lost its sign, so the cone opens 50 degrees above and below the line of sight,
    // around 0 when looking right and around 180 when looking left. A point straight above, at 90,
    // is outside both.
    return sight.length() <= 300 && (medusa.isFlipped() ? angle >= 130 : angle <= 50);
}

} // namespace

void UnitTick::recordTrail() {
    if (!unit.isMonster || unit.rewinding || !lapped(unit.trailCount, unit.trailInterval))
        return;
    // The oldest point makes room before the new one is added, so the trail stays in order of
    // time. The test for equality relies on the trail growing by one point at a time.
    if (unit.trail.size() == TrailLength)
        unit.trail.erase(unit.trail.begin());
    unit.trail.reserve(TrailLength);
    unit.trail.emplace_back(std::trunc(unit.getPositionX()), std::trunc(unit.getPositionY()));
}

void UnitTick::dragChain() {
    if (!unit.chained)
        return;
    VU5UnitLayer* partner = unit.chainPartner;
    // The lead alone measures, draws and breaks the chain, so a pair is handled once a tick. The
    // other end, or a lead without a partner, just carries the overlay.
    if (!unit.chainLead || !partner) {
        if (unit.chainsOverlay)
            trailBehind(unit, *unit.chainsOverlay, -9.5f, -3);
        else
            unit.showChainsEffect();
        return;
    }
    const Point chain = partner->getUnitCenter() - unit.getUnitCenter();
    // One taunted or charmed end is enough to shorten the reach. At a length of 130 the chain
    // holds between two undisturbed units and breaks once either is distracted.
    if (chain.length() >= (isDistracted(unit) || isDistracted(*partner) ? 120 : 150)) {
        breakChain(unit, *partner);
    } else if (Sprite* links = unit.chainNode) {
        // Anchored at the middle of its left edge, the picture starts at this unit and is
        // stretched and turned to end at the partner. The angle is negated because cocos2d turns
        // clockwise for positive values.
        links->setAnchorPoint({0, 0.5f});
        links->setPosition(unit.getUnitCenter());
        links->setScaleX(chain.length() / links->getContentSize().width);
        links->setRotation(-toDegrees(chain.angle()));
        // A partner level with the unit or lower on the screen brings the chain in front, a higher
        // one puts it behind.
        links->setLocalZOrder(unit.getLocalZOrder() + (chain.y <= 0 ? 5 : -5));
    }
}

void UnitTick::raiseAndCharge() {
    if (unit.knightRaisesTotal > 0 && unit.isReadyToRebornKnight())
        battle.fireRebornSkeletonKnightByKunta(&unit);

    if (!unit.isType(unit::SkeletonKnight) || !unit.isMonster || battle.isPvp())
        return;
    if (unit.isFrozen() || isDistracted(unit) || unit.hp <= 0 || unit.rewinding)
        return;
    // The state picks which counter runs: 40 to get ready for a charge, 100 for the charge itself.
    if (unit.skeletonCharging) {
        if (charged(unit.skeletonChargeTime, 100))
            unit.skeletonChargeEnd();
    } else if (charged(unit.skeletonChargeCount, 40)) {
        unit.skeletonChargeBegin();
        totemsReact();
    }
}

void UnitTick::gaze() {
    if (!unit.gazing)
        return;
    for (VU5UnitLayer* enemy : otherSide().units) {
        if (enemy->isGhostOrCopy() || enemy->isType(unit::TreeBaby, unit::DruidTreeMan))
            continue;
        // Decided anew each tick, so an enemy that leaves the cone is released. unStone is
        // therefore also called on enemies that were not stoned.
        if (isInGaze(unit, enemy->getUnitCenter()))
            unit.stone(enemy);
        else
            unit.unStone(enemy);
    }
}

void UnitTick::shakeGround() {
    // A dead unit does not reach lapped, so its count stands still. An action maximum of 300 gives
    // a shake every 30 counts.
    if (unit.shakeKind && unit.hp > 0 && lapped(unit.shakeCount, unit.getActionMax() / 10)) {
        battle.fireShake(&unit);
        totemsReact();
    }
}

bool UnitTick::ghostGivesWay() {
    if (!unit.phantom || !battle.isPvp() || !unit.currentField)
        return false;
    const auto touches = [this](const VU5UnitLayer* other) {
        return !other->isGhostOrCopy() && !other->isDead() && other->getPosition().distance(unit.getPosition()) <= 20;
    };
    // An enemy drives the ghost off just by coming within 20, but a mate must also be heading for
    // this very field, so mates passing by leave it alone.
    const auto arrives = [&](const VU5UnitLayer* mate) {
        return mate->moveTargetField == unit.currentField.get() && touches(mate);
    };
    if (!otherSide().units.findIf(touches) && !side().units.findIf(arrives))
        return false;
    battle.clearGhost(&unit);
    return true;
}

void UnitTick::gatherPace() {
    if (!unit.runsFaster)
        return;
    const Point step = trackStep(unit);
    if (unit.speedLine)
        trailBehind(unit, *unit.speedLine, 40, 0);
    // A distracted unit does not reach turns and keeps its old run direction, with which its first
    // free step is then compared.
    if (isDistracted(unit) || turns(unit, step, 0.01f)) {
        unit.speedStacks = 0;
        totemsReact();
        unit.hideSpeedLine();
    } else if (isInsideMap(unit.getPosition(), *battle.map)) {
        if (unit.speedStacks == 0)
            VU5Sound::playOtherEffect(sound::NagaSpeed);
        unit.speedStacks += 3;
        unit.marchSet();
        unit.showSpeedLine();
    }
}

void UnitTick::chargeAsMurloc() {
    if (!unit.isType(unit::Murloc))
        return;
    // Checked before the movement, so a charge that ends in this tick already lets the distance
    // below grow again.
    if (unit.murlocCharging && expired(unit.murlocChargeTime))
        unit.MurlocChargeEnd();
    const Point step = trackStep(unit);
    if (isDistracted(unit)) {
        unit.murlocRun = 0;
        unit.MurlocChargeEnd();
    } else if (turns(unit, step, 0.5f)) {
        // A turn wipes the distance run but, unlike distraction, does not stop a charge under way.
        unit.murlocRun = 0;
    } else if (!unit.murlocCharging && isInsideMap(unit.getPosition(), *battle.map)) {
        // Adds the longer of the two axis moves, not the true length, so a step of (3, 4) counts
        // as 4.
        unit.murlocRun += std::max(std::abs(step.x), std::abs(step.y));
        if (unit.murlocRun >= 300) {
            VU5Sound::playOtherEffect(sound::NagaSpeed);
            unit.MurlocChargeBegin();
        }
    }
}

void UnitTick::useFishAbilities() {
    if (unit.fishTauntKind && filled(unit.fishTauntCount, unit.fishTauntLimit)) {
        unit.monsterTaunt();
        unit.stand();
        unit.fishmanTauntAnimate();
        totemsReact();
    }
    if (unit.isType(unit::FishmanYellow))
        dive();
    if (unit.isType(unit::Sepia) && readyOrCount(unit.isReadyToInk(), unit.sepiaInkCount))
        squirtInk();
    if (unit.hornKind && readyOrCount(unit.isReadyToHorn(), unit.hornCount))
        blowHorn();
}

void UnitTick::dive() {
    const VU5Field* cell = unit.getCurrentField();
    // Goes on only in the tick where the water under the unit changes; otherwise the march would
    // be restarted every tick.
    if (!cell || cell->isFlooded == unit.inWater)
        return;
    unit.inWater = cell->isFlooded;
    if (unit.inWater)
        VU5Sound::playOtherEffect(sound::FishDive);
    unit.continueMarch();
    totemsReact();
}

void UnitTick::squirtInk() {
    const VU5UnitLayer* target = enemyFor(actionMode::Ink);
    if (!target) {
        // Keeping half the count brings the next try sooner than a full restart would. blowHorn
        // treats a miss the same way.
        unit.sepiaInkCount /= 2;
        return;
    }
    unit.sepiaInkCount = 0;
    if (target->currentField)
        battle.ocopusInk(unit.getUnitCenter(), target->currentField);
    totemsReact();
}

void UnitTick::blowHorn() {
    if (unit.getFishManKingBlowTargets().empty()) {
        unit.hornCount /= 2;
        return;
    }
    // One duration serves both the frames and the follow-up, which keeps them in step.
    const float breath = battle.scaled(0.6f);
    unit.hornCount = 0;
    unit.stopActionsAndAnimation();
    unit.image->runAction(VU5Animate::animateWithSpriteFrame("nagaKing_blow", 1, 11, breath, false));
    unit.blowAnimateAfterTime(breath);
    totemsReact();
}

void UnitTick::useWolfAbilities() {
    if (unit.isType(unit::GuardFete, unit::GuardFeteArmor) &&
        readyOrRestart(unit.isGuardFeteReadyToAction(), unit.feteCount)) {
        if (const UnitList wounded = battle.getWolfFeteTargets(&unit); !wounded.empty()) {
            totemsReact();
            unit.fireWolfFeteHeal(wounded, 200);
        }
    }
    if (unit.isType(unit::WizardWolf) && readyOrRestart(unit.isGuardFeteReadyToAction(), unit.feteCount)) {
        if (VU5UnitLayer* victim = battle.getScaryTarget(&unit)) {
            victim->scaryTime = 300;
            unit.attackAnimate(speed);
            victim->showScaryEffect();
            totemsReact();
        }
    }
    if (unit.isType(unit::SlashWolf))
        clawAtBase();
    if (unit.drawFireKind && filled(unit.drawFireCount, unit.drawFireLimit)) {
        unit.monsterTaunt();
        unit.stand();
        unit.attackAnimate(speed);
        unit.holdFor(DrawFireTicks);
        totemsReact();
    }
    if (unit.marquisFear && unit.isReadyToTear())
        orderTear();
}

// Works in two stages: the first counter starts the wind-up and sets hittingAll, the second leads
// to the blow on the base. Both are looked at in one call, so a taunt or a rewind can break a
// wind-up in the very tick it began.
void UnitTick::clawAtBase() {
    if (readyOrRestart(unit.isReadyToWolfAction(), unit.clawCount)) {
        totemsReact();
        unit.hittingAll = unit.stationary = true;
        unit.stopActionsAndAnimation();
        unit.wolfClawAnimteStart();
    }
    if (!unit.hittingAll)
        return;
    if (isDistracted(unit) || unit.walkingToAround || unit.rewinding || unit.cantAction()) {
        unit.wolfHitAllBeBreak();
    } else if (readyOrRestart(unit.isReadyToWolfHitAll(), unit.hitAllCount)) {
        unit.hittingAll = false;
        unit.stopAnimate();
        unit.wolfClawAnimateEnd();
        battle.wolfHit(1);
        battle.wolfClawEffect(unit.getUnitCenter());
    }
}

void UnitTick::orderTear() {
    VU5UnitLayer* victim = battle.getWolfMarquisTearTarget(&unit);
    if (!victim)
        return;
    // Sets the rhythm of the whole tear: the smoke gets half of it, and the victim's effect waits
    // for all of it.
    const float swing = battle.scaled(unit.getAttackTime());
    unit.stopActionsAndAnimation();
    unit.face(victim->getPosition());
    unit.holdFor(50);
    victim->showTearFocusEffect();
    victim->isBeTearStart(100);
    unit.attackAnimate(speed);
    unit.fireTearFocusSmokeAnimate(swing * 0.5f);
    battle.fireWolfTear(&unit, victim);
    victim->scheduleOnce(&VU5UnitLayer::showTearEffectAfterTime, swing);
}

void UnitTick::keepWatch() {
    if (unit.givesGuardHalo) {
        // Monsters keep the halo without a time limit, other units until guardHaloTime expires.
        // The new flag is passed on, so guardHalo is told false once before this block goes quiet.
        unit.givesGuardHalo = unit.isMonster || !expired(unit.guardHaloTime);
        battle.guardHalo(&unit, unit.givesGuardHalo);
    }
    if (unit.isType(unit::WatcherCaptain) && unit.captainShare >= 2) {
        // A captainShare of 4 gives each mate 4 * 0.5 * 0.05 = 0.1.
        for (VU5UnitLayer* mate : side().units)
            mate->watcherShare = unit.captainShare * 0.5f * 0.05f;
    }
    if (!unit.isType(unit::WatcherHunt))
        return;
    if (unit.isReadyToBindControl())
        bindTowers();
    else
        unit.bindTime -= speed;
}

void UnitTick::bindTowers() {
    // Done before the search, so a try without targets also starts the wait again.
    unit.resetBindControlCount();
    const UnitLinks targets = battle.getBindControlTargets(&unit);
    if (targets.empty())
        return;
    const float windUp = battle.scaled(0.25f);
    unit.stopActionsAndAnimation();
    unit.image->runAction(VU5Animate::animateWithSprite("watcherHuntSpecialAttack", 1, 3, windUp, false));
    if (unit.isMonster) {
        unit.holdFor(90);
    } else {
        // A unit that is no monster is held by the stunned flag instead, which stays set until the
        // callback below clears it.
        unit.stunned = true;
        battle.afterFor(battle.scaled(0.9f), &unit, [](VU5UnitLayer* hunter) {
            hunter->stunned = false;
            hunter->idleAnimate();
        });
    }
    // The targets are copied, because the local list is gone when the callback runs. The type is
    // drawn now from one random target and handed over for all of them, which needs the list to be
    // non-empty.
    battle.after(windUp, [layer = &battle, targets, type = targets.random()->getType()] {
        layer->bindControl(targets, type, 100);
    });
}
