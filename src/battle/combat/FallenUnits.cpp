/*
 * Settles units that have died or come to the end of their way. Units bound to a cell get an
 * ending chosen by their kind, while walkers are treated either as arrived or as killed. The
 * arrival rules can clear a walker's reached flag, which keeps it in play. For walkers that do
 * leave, the removed flag set on the way out decides at the end whether a black stone drops.
 */
#include "battle/combat/Combat.h"
#include "battle/combat/Detection.h"

#include "app/ids/ItemIds.h"
#include "framework/VU5Animate.h"
#include "util/CsvTools.h"

using namespace combat;

namespace {

void takeOutOfPlay(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    unit.stopAllActions();
    unit.removed = true;
    battle.clearDataWhenDie(&unit);
}

// Units that stand on cells

void fallInTeamFight(VU5BattleLayer& battle, VU5UnitLayer& fighter) {
    if (fighter.hasEffect(equipEffect::Unyielding))
        battle.fadeMan(&fighter, fighter.getCurrentField());
    if (battle.arenaStage && fighter.side == EnemySide)
        battle.processTaskKill(fighter.getOriginType());
    battle.processTowerReduce(&fighter, false);
    // Lets collectFallen pass over this fighter in PvP on later ticks.
    fighter.exhausted = true;
    takeOutOfPlay(battle, fighter);
    battle.delayDie(&fighter);
}

void turnIntoSlime(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    battle.processTowerReduce(&tower, false);
    takeOutOfPlay(battle, tower);
    battle.delayDie(&tower);
    battle.createSlimeFrom(&tower);
    battle.slimeSmoke(tower.getPosition(), tower.getLocalZOrder() + 1);
}

void vanish(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    battle.processTowerReduce(&tower, false);
    battle.deadEffect(deathEffect::Flesh, tower.getUnitCenter(), tower.getLocalZOrder());
    tower.setVisible(false);
    takeOutOfPlay(battle, tower);
    battle.safeRelease(&tower);
}

void fallOnCell(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    // The order decides for a unit with several traits: in an auto fight none of the special
    // endings apply, and slime comes before vanishing.
    if (battle.isAutoFight()) {
        fallInTeamFight(battle, unit);
    } else if (unit.slimeOnDeath) {
        turnIntoSlime(battle, unit);
    } else if (unit.vanishOnDeath) {
        vanish(battle, unit);
    } else if (unit.isType(unit::FrostGoddess, unit::SatanApostle, unit::CallGate, unit::ConveyGate)) {
        battle.clearDataWhenDie(&unit);
        battle.processUnitDead(&unit);
        if (!unit.isType(unit::FrostGoddess))
            battle.delayDie(&unit);
    } else if (unit.isType(unit::DemonCircle)) {
        battle.createDemonLord(&unit);
        // With the circle gone, a ShadowDevil that arrives finds no sleeping lord to strike.
        battle.sleepingDemonLord = nullptr;
    } else {
        // The unit is not taken out of play in this branch. Outside PvP, collectFallen no longer
        // picks up an own unit once it is tired.
        battle.processUnitTired(&unit);
    }
}

// Walkers that have come to the end of their way

bool sharesCellWith(const VU5UnitLayer& walker, const VU5UnitLayer* other) {
    // A missing partner gives false, so callers may use the pointer once this is true.
    return other && other->getCurrentField() == walker.getCurrentField();
}

// Only the first matching branch runs. Branches that leave reached set let the walker go on to
// cost lives in arrive; those that clear it keep the walker in play.
void applyArrivalRule(VU5BattleLayer& battle, VU5UnitLayer& walker) {
    constexpr int WalkingPuzzleSecret = 28;
    if (walker.isType(unit::Trident)) {
        if (walker.originField && walker.originField->tower)
            walker.originField->tower->hp = 0;
    } else if (walker.circleWalker) {
        walker.reached = false;
        walker.processGroundPath(VU5BattleLayer::getFishPrincePath());
    } else if (walker.hornKind) {
        walker.reached = false;
        walker.processFishKingPath();
    } else if (&walker == battle.secretNode && walker.secretTouched) {
        awardSecretTwice(battle, WalkingPuzzleSecret, item::BlazingSoul, walker.getPosition() + Point{0, 100});
    } else if (walker.isType(unit::Fenrir)) {
        walker.reached = false;
        walker.isDashing = false;
    } else if (walker.isType(unit::SnowBall) && sharesCellWith(walker, battle.heaterUnit)) {
        // Heat never drops below zero here: 12 becomes 7, but 3 becomes 0.
        battle.heaterUnit->setFireHeat(std::max(0, battle.heaterUnit->getFireHeat() - 5));
        battle.iceEffect(walker.getUnitCenter());
    } else if (walker.isType(unit::ShadowDevil) && sharesCellWith(walker, battle.sleepingDemonLord)) {
        VU5UnitLayer* circle = battle.sleepingDemonLord;
        for (int hit = 0; hit < 5; ++hit)
            circle->demage(1);
        battle.hitEffect(circle->getUnitCenter(), hitEffects::Fire, circle);
    }
}

void feedFrostGoddess(VU5BattleLayer& battle, const VU5Field* cell) {
    VU5UnitLayer* goddess = cell ? cell->tower.get() : nullptr;
    if (goddess && goddess->isType(unit::FrostGoddess)) {
        battle.fireIceStorm(goddess);
        // A tenth of the maximum, cut to a whole number: 1255 gives 125.
        goddess->healed(static_cast<int>(goddess->getHpMax() * 0.1));
    }
}

void flashCrystal(const VU5BattleLayer& battle) {
    if (battle.chapter != chapters::Sea || battle.stage != chapters::LastStage)
        return;
    if (Node* crystal = battle.mapNode->getChildByTag(mapTag::Crystal)) {
        // Ends a flash that is still running, so quick arrivals do not pile up animations.
        crystal->stopAllActions();
        crystal->runAction(VU5Animate::opAnimateWithSprite("mapCrystal", 2, 1, 0.16f, false));
    }
}

// The base is told even when nothing is lost. The last argument singles out ordinary monsters: no
// boss, not in WorldBoss mode, life cost at most 1. A monster with lifeCost 3 thus passes 3 and
// false, or 0 and false on the FrostGoddess's stage.
void breakThrough(VU5BattleLayer& battle, const VU5UnitLayer& monster) {
    int lost = 0;
    if (!battle.voidStanceOn && !global().versionTest && !battle.thirdTeachStage) {
        if (battle.frostGoddessStage) {
            feedFrostGoddess(battle, monster.getCurrentField());
        } else {
            lost = monster.lifeCost;
            flashCrystal(battle);
        }
    }
    damageBase(battle, lost, battle.mode != battleMode::WorldBoss && !monster.isBoss && monster.lifeCost <= 1);
}

void arrive(VU5BattleLayer& battle, VU5UnitLayer& walker) {
    applyArrivalRule(battle, walker);
    // Overrides what the arrival rule decided: on this stage a walker that reached its end is sent
    // along another path, and only reachedFinal can still take it out.
    if (battle.statueStage) {
        walker.reached = false;
        walker.cleanEvolves();
        walker.processGroundPath(battle.getStatueStagePath());
    }

    if (walker.reached) {
        // These two conditions spare the lives only; the walker still leaves play below.
        if (!walker.noLifeCost && global().damageTest == 0)
            breakThrough(battle, walker);
    } else if (walker.reachedFinal) {
        battle.escortActive = false;
        // The escort pointer is dropped before the walker is released further down.
        battle.escortUnit = nullptr;
        battle.losePending = true;
    } else {
        // Still on its way, so it must be neither cleared nor released.
        return;
    }
    takeOutOfPlay(battle, walker);
    battle.safeRelease(&walker);
}

// Walkers that were killed

/// Breaking the ice on the stage of the steles sets a wizard free, who may then be built.
void freeCaptiveWizard(VU5BattleLayer& battle) {
    constexpr int FreedText = 222;
    battle.stopAllthread();
    battle.stopAllMonster();
    battle.waveReleaseHold = false;
    battle.showCaption("巫师", allText(FreedText), battle.mapNode->getContentSize().centre() + Point{0, 180}, true);
    VU5Sound::playOtherEffect(sound::SignReward);
    battle.continueAllthread();
    battle.continueAllMonster();
    battle.freeUseTypes.push_back(unit::Wizard);
}

void die(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    takeOutOfPlay(battle, unit);
    battle.processUnitDead(&unit);
    battle.delayDie(&unit);
    const bool countsKills =
        battle.mode == battleMode::Story || (battle.mode == battleMode::Endless && battle.stageEndless);
    if (countsKills && unit.side == EnemySide)
        battle.processTaskKill(unit.getOriginType());
    if (unit.isType(unit::IceBlock) && battle.isStage(chapters::Bandits, 10, difficulties::Normal))
        freeCaptiveWizard(battle);
}

void dropBlackStone(VU5BattleLayer& battle, Point at) {
    constexpr int StoneOrder = 2450;
    constexpr int StoneTag = 2004;
    Sprite* stone = battle.addMapSprite("blackStone.png", at + Point{0, 5}, StoneOrder);
    stone->setScale(0.8f);
    stone->setTag(StoneTag);
    // Up 10 and down 10 over one second, so the stone ends each round where it began.
    stone->runAction(act::repeatForever(act::sequence(act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10}))));
}

} // namespace

void combat::settleFallenUnit(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    // An earlier death of this tick may have taken it along.
    if (unit.leftBattle)
        return;
    // Cell units are handled first and return, so arrival and the black stone concern walkers
    // alone.
    if (unit.cellBound) {
        fallOnCell(battle, unit);
        return;
    }
    if (unit.reached || unit.reachedFinal)
        arrive(battle, unit);
    else
        die(battle, unit);
    // A walker that was sent on keeps its stone, because removed is still false.
    if (unit.carriesBlackStone && unit.removed)
        dropBlackStone(battle, unit.getUnitCenter());
}
