/*
 * Settles the area effects waiting in the battle. For an area whose ball is valid, applyAreas
 * first raises the damage for a crowd, then lets affect treat the exposed enemies according to the
 * hit mode, shows the closing effects and takes the area off the list. An area therefore acts in a
 * single pass, and what its victims suffer is read from the ball it carries.
 */
#include "battle/combat/Combat.h"
#include "battle/combat/Detection.h"

using namespace combat;

namespace {

bool isExposed(const VU5UnitLayer& unit) {
    return !unit.isDead() && !unit.isDragon() && !unit.eagleKind && !unit.isGhostOrCopy();
}

// The first victim adds nothing: four caught with 0.1 per extra target multiply the damage by 1.3.
// The result is written to the ball, so this has to run before the first strike.
void growWithCrowd(VU5Aoe& area, const UnitList& enemies) {
    area.caughtCount += enemies.countIf(
        [&](const VU5UnitLayer* unit) { return isExposed(*unit) && area.isHit(unit->getUnitCenter()); });
    if (area.caughtCount >= 1)
        area.carriedBall->damage = times(area.carriedBall->damage, (area.caughtCount - 1) * area.perExtraTarget + 1);
}

int strike(VU5BattleLayer& battle, VU5Ball& ball, VU5UnitLayer& unit, float effectDrop) {
    const int damage = battle.processMonsterDemage(&ball, &unit);
    unit.updateProgress();
    battle.hitEffect(unit.getUnitCenter() - Point{0, effectDrop}, ball.hitEffectKind, &unit);
    unit.goRed();
    return damage;
}

// Flying units are out of reach except in the dungeon, and there the ball needs a host with the
// matching property.
bool reachesTheAir(const VU5BattleLayer& battle, const VU5Ball& ball) {
    return battle.mode == battleMode::Dungeon && ball.host && ball.host->getDProper(dproper::HitsFlying) > 0;
}

// The fuller form of strike: it spares flyers, plays the sound, feeds the statistics and lets
// thorns answer the host. DamageOnly areas call strike directly and so skip these steps.
void strikeInFull(VU5BattleLayer& battle, const VU5Aoe& area, VU5UnitLayer& unit) {
    VU5Ball& ball = *area.carriedBall;
    if (unit.flying && !reachesTheAir(battle, ball))
        return;
    const int damage = strike(battle, ball, unit, 10);
    VU5Sound::hitSound(ball.hitSoundKind);
    if (area.addsToStatistics)
        battle.getBattleData(ball.isOwn)->statistics.areaDamage += damage;
    if (VU5UnitLayer* host = ball.getHost())
        answerWithThorns(unit, *host);
}

/// Whether a splash with so many victims left catches the unit, which it then counts.
bool catches(const VU5Aoe& area, const VU5UnitLayer& unit, int& victimsLeft) {
    // The limit is taken by reference and lives in the area, so victims are used up in list order,
    // not by distance. A limit of 0 catches nobody, and a unit exactly on the radius still counts.
    if (victimsLeft <= 0 || &unit == area.spareUnit || unit.getUnitCenter().distance(area.centre) > area.radius)
        return false;
    --victimsLeft;
    return true;
}

void affect(VU5BattleLayer& battle, VU5Aoe& area, VU5UnitLayer& unit) {
    VU5Ball& ball = *area.carriedBall;
    switch (area.hitMode) {
    case areaMode::Everyone:
        if (area.isHit(unit.getUnitCenter()))
            strikeInFull(battle, area, unit);
        break;
    case areaMode::DamageOnly:
        if (area.isHit(unit.getUnitCenter()))
            strike(battle, ball, unit, 10);
        break;
    case areaMode::Slow:
        if (catches(area, unit, area.targetLimit)) {
            unit.slowBy(&ball);
            strike(battle, ball, unit, 0);
        }
        break;
    case areaMode::Poison:
        if (catches(area, unit, area.poisonLimit)) {
            unit.burstRate = ball.burstRate;
            unit.poisonedBy(ball.poisonMaxStacks, ball.poisonTime, ball.poisonDamage, ball.poisonExtra,
                            ball.poisonLevel != 0);
        }
        break;
    }
}

void showClosingEffects(VU5BattleLayer& battle, const VU5Aoe& area) {
    if (area.hitMode == areaMode::Poison)
        battle.inflectEffect(area.centre);
    else if (area.hitMode == areaMode::Slow)
        battle.spurtEffect(area.centre);

    // The divisors turn a radius into an effect scale: 120 gives 2 for the silent bomb, 200 gives
    // 1 for the missile blast.
    switch (area.blastKind) {
    case areaBlast::SilentBomb: battle.silentBombExp(area.centre, area.radius / 60.f, !area.carriedBall->isOwn); break;
    case areaBlast::MissileBlast: battle.missileBombExp(area.centre, area.radius / 200.f); break;
    case areaBlast::Skeleton: battle.skeletonBombEffect(area.centre, area.radius / 60.f); break;
    case areaBlast::Missile: battle.missileBombEffect(area.centre); break;
    }
}

} // namespace

void combat::applyAreas(VU5BattleLayer& battle) {
    for (VU5Aoe* area : battle.aoes) {
        const VU5Ball& ball = *area->carriedBall;
        // An invalid ball leaves its area in the list, to be looked at again on a later call.
        if (ball.isInvalid)
            continue;
        const UnitList& enemies = battle.getEnemyArray(ball.isOwn);
        if (area->perExtraTarget > 0)
            growWithCrowd(*area, enemies);
        for (VU5UnitLayer* enemy : enemies) {
            if (isExposed(*enemy))
                affect(battle, *area, *enemy);
        }
        showClosingEffects(battle, *area);
        // Gives back a place under the limit that fireBlastRing checks; without this the count
        // would stay at its cap and block further rings.
        if (ball.countsSideRings)
            --battle.getBattleData(ball.isOwn)->ringCount;
        battle.aoes.remove(area);
    }
}
