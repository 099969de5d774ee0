/*
 * Drives a unit's slower decisions: picking a target for the side, moving springs, linking souls,
 * walking back to a cell and calling back feathers. logicThread runs them through a UnitTick while
 * the battle is running; loseHealthThread is a separate drain with its own counter. The target and
 * spring steps change data of the whole side, so one unit's choice affects its mates.
 */
#include "battle/ball/VU5Ball.h"
#include "battle/unit/ticks/UnitTick.h"

namespace {

constexpr int FeatherVolley = 9;

// Sends a fallen feather from where it lies to its origin and makes it a live ball for exactly
// that flight. Over 600 at speed 300 and game speed 2, the flight takes 1 second and the lifetime
// is 200.
void throwBack(VU5Ball& feather, float gameSpeed) {
    Sprite& picture = *feather.image;
    const Point flight = feather.origin - picture.getPosition();
    const float seconds = flight.length() / (feather.getSpeed() * gameSpeed);
    picture.stopAllActions();
    picture.setOpacity(255);
    picture.setTexture("flyKnifeFeather.png");
    picture.setLocalZOrder(mapOrder::Ball);
    picture.runAction(act::moveTo(seconds, feather.origin));
    if (feather.needRotate())
        picture.setRotation(-toDegrees(flight.angle()));
    feather.isInvalid = false;
    feather.hasLifetime = true;
    feather.lifetime = seconds * 100 * gameSpeed;
}

} // namespace

void VU5UnitLayer::logicThread() {
    if (UnitTick::isDue(*this) && battle()->battleRunning)
        UnitTick{*this}.everySecond();
}

void VU5UnitLayer::loseHealthThread() {
    // Below 30 percent of full health the drain pauses, and hpLossCount keeps its value until it
    // resumes.
    if (!battle() || !battle()->battleRunning || hp < getHpMax() * 0.3f)
        return;
    hpLossCount += gameSpeed();
    if (hpLossCount >= 24) {
        hpLossCount = 0;
        demage(15);
    }
}

void UnitTick::everySecond() {
    tagMostStamped();
    moveSprings();
    seekSoulPartner();
    returnToCell();
    if (unit.psykerGhost && runsOut(unit.psykerGhostTime))
        unit.psykerGhostEnd();
    recallFeathers();
}

void UnitTick::tagMostStamped() {
    if (!unit.hasHeadTag || !unit.isType(unit::Sniper) || side().focusUnit || side().stampCounter < 150)
        return;
    VU5UnitLayer* marked = battle.getMostStamp(unit.side);
    side().focusUnit = marked;
    // A failed search does not start from 0 but from 10, so the next one comes after 140 more
    // stamps.
    side().stampCounter = marked ? 0 : 10;
    if (marked)
        marked->showTab();
}

/// Against other players the druid's springs wander to whoever needs them most.
void UnitTick::moveSprings() {
    if (!unit.isType(unit::Druid) || !battle.isPvp() || !isBetween(unit.getGiftLevel(), 6, 8))
        return;
    UnitList neediest = side().units;
    // Compares shares of health by cross-multiplying, which needs no division: 50 of 100 against
    // 60 of 200 gives 10000 against 6000, so the second unit comes first.
    neediest.sort(
        [](const VU5UnitLayer* a, const VU5UnitLayer* b) { return a->hp * b->getHpMax() < b->hp * a->getHpMax(); });
    // The number is taken before SpringMansClear, since the clearing may change the list it is
    // read from.
    const int springs = std::min(side().springUnits.size(), neediest.size());
    side().SpringMansClear();
    for (int index = 0; index < springs; ++index)
        neediest[index]->springStart();
}

void UnitTick::seekSoulPartner() {
    if (!unit.hasSoulLine || unit.soulLineTime > 0 || unit.soulLineCooldown > 0)
        return;
    const auto isFree = [](const VU5UnitLayer* pet) {
        return pet->rebornUnit && !pet->untouchable && !pet->soulTarget;
    };
    for (const VU5UnitLayer* raiser : side().units) {
        if (!raiser->isType(unit::Necromancer, unit::DeathEater) || !unit.isInRange(raiser, unit.realActionMode()))
            continue;
        if (VU5UnitLayer* skeleton = raiser->pets.filter(isFree).random()) {
            unit.soulLineBegin(skeleton);
            battle.purpleSoulEffect(&unit, skeleton);
            return;
        }
    }
}

/// Only the spiders' chapter drags towers off their cells.
void UnitTick::returnToCell() {
    if (battle.chapter != chapters::Spiders || !unit.side || !unit.cellBound || !unit.currentField ||
        !unit.canReturnOriginField())
        return;
    const Point home = unit.currentField->getCenter() + Point{0, unit.onTree ? 7 : -30};
    const float distance = unit.getPosition().distance(home);
    // The speed check also keeps the division below from dividing by 0.
    if (distance < 25 || unit.getSpeed() <= 0)
        return;
    const float seconds = battle.scaled(distance / unit.getSpeed());
    // The unit stays flagged as stunned and moving until returnOriginFieldAfterTime, scheduled for
    // the same seconds as the walk.
    unit.movingToCell = unit.marching = unit.stunned = true;
    unit.stopActionsAndAnimation();
    unit.face(home);
    unit.walkAnimate();
    unit.runAction(act::moveTo(seconds, home));
    unit.scheduleOnce(&VU5UnitLayer::returnOriginFieldAfterTime, seconds);
}

void UnitTick::recallFeathers() {
    if (!unit.isType(unit::PhantomBlade) || unit.fallenFeathers.size() < FeatherVolley)
        return;
    // The size check above guarantees nine feathers to remove; further ones wait for a later
    // volley.
    for (int thrown = 0; thrown < FeatherVolley; ++thrown)
        throwBack(*unit.fallenFeathers.removeAt(0), speed);
}
