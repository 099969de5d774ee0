/*
 * Lets one unit take hold of another by taunt or charm, and handles fear and mind control. A hold
 * is recorded on both sides: the holder lists its captives, and the captive points back at its
 * holder. seize() and enthral() write both ends, and freeTaunted() and freeCharm() undo them, so a
 * change to one end needs its match at the other. Mind control works differently, moving the unit
 * into the other side's list until it is moved back.
 */
#include "app/ids/Sounds.h"
#include "battle/unit/UnitWorld.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "util/VU5Sound.h"

namespace {

constexpr int MostTaunts = 3;
constexpr int TauntTicks = 160;
constexpr float CharmTicks = 120;

void showLabel(const VU5UnitLayer& unit, int kind) {
    if (unit.battle())
        unit.battle()->labelShow(unit.getUnitCenter(), kind);
}

// A unit that is taken over cannot go on binding others, so its own hold is dissolved.
void releaseBinds(VU5UnitLayer& unit) {
    if (unit.isBinding && unit.battle())
        unit.battle()->unTreeBlueBind(&unit);
}

/// All of a taunt but where its victim goes.
void seize(VU5UnitLayer& taunter, VU5UnitLayer& target, int ticks) {
    // A waiting group taunt starts with the first victim.
    if (taunter.groupTauntPending)
        taunter.groupTauntBegin();
    target.stopAllActions();
    target.taunted = true;
    target.face(taunter.getCenter());
    target.actionCount = 0;
    target.taunter = &taunter;
    target.taunters.addOnce(&taunter);
    // The count is not lowered on release, so it limits how often a unit can be taunted at all;
    // see canBeTaunted().
    ++target.tauntCount;
    target.tauntMark->setVisible(true);
    target.tauntTime = ticks;
    releaseBinds(target);
    // A charge under way is broken off, and its progress is reset just in that case.
    if (std::exchange(target.skeletonCharging, false))
        target.skeletonChargeCount = 0;
    target.murlocCharging = false;

    taunter.tauntedUnits.addOnce(&target);
    showLabel(taunter, statusLabel::Taunt);
    taunter.tauntCounter = 0;
}

/// Tells whether the charm took hold.
bool enthral(VU5UnitLayer& unit, VU5UnitLayer* caster, float ticks) {
    // A caster cannot charm again a unit it already holds, so a repeated call does not renew the
    // time.
    if (!caster || caster->charmedUnits.contains(&unit))
        return false;
    if (unit.immuneCharm) {
        showLabel(*caster, statusLabel::Immune);
        return false;
    }
    caster->charming = true;
    caster->charmedUnits.add(&unit);
    unit.charmer = caster;
    unit.charmed = true;
    unit.charmTime = ticks;
    unit.charmDamage = 0;
    // The mark is cleared for every new charm; ultraCharmBy() sets it again once this has
    // succeeded.
    unit.ultraCharmMark = false;
    VU5Sound::playOtherEffect(sound::PoetMusic);
    caster->face(unit.getPosition());
    unit.face(caster->getPosition());
    unit.currentTarget = nullptr;
    unit.stand();
    unit.showCharmEffect();
    return true;
}

void setSteadfast(VU5UnitLayer& demon, bool on) {
    demon.immuneCrash = demon.immuneTaunt = demon.immuneCharm = on;
}

} // namespace

bool VU5UnitLayer::isTaunt() const {
    if (tauntSuppressed)
        return false;
    // A Bear taunts just while its group taunt runs or waits to begin.
    if (isType(unit::Bear))
        return groupTauntTime > 0 || groupTauntPending;
    return isType(unit::ShieldMan, unit::Guard, unit::WatcherGuard, unit::Puppet);
}

bool VU5UnitLayer::isFullTaunt() const {
    return tauntedUnits.size() > 1;
}

bool VU5UnitLayer::canBeTaunted() const {
    return tauntCount < MostTaunts;
}

int VU5UnitLayer::tauntMax() const {
    return hasGift(unit::Guard, 8) ? 2 : isType(unit::ShieldMan, unit::Guard) ? 1 : 0;
}

float VU5UnitLayer::getTauntRange() const {
    if (isType(unit::Warrior, unit::Guard, unit::ShieldMan))
        return 200;
    if (isType(unit::WatcherGuard))
        return getAttackRange();
    return isType(unit::Puppet) ? 300 : 145;
}

void VU5UnitLayer::taunt(VU5UnitLayer* target) {
    if (!target)
        return;
    seize(*this, *target, hasGift(unit::Guard, 1) ? 200 : TauntTicks);
    // The victim gets a place around the taunter. A negative slot means none was found, and such a
    // victim stands still, as do ranged ones, which have no need to come close.
    target->aroundSlot = getNearAround(target->getPosition());
    takeAround(target->aroundSlot);
    if (target->aroundSlot < 0 || target->actionMode() == actionMode::Ranged)
        target->stand();
    else
        target->moveToAround(getAroundPosition(target->aroundSlot, getPosition()));
}

// The victim stays where it is, so no place around the taunter is looked for or taken.
void VU5UnitLayer::tauntTower(VU5UnitLayer* target) {
    if (target)
        seize(*this, *target, TauntTicks);
}

void VU5UnitLayer::monsterTaunt() {
    VU5BattleLayer* layer = battle();
    if (!layer)
        return;
    // The layer keeps one chosen monster, so the former choice is undone before this one takes its
    // place.
    if (layer->chosenMonster)
        layer->chosenMonster->unChoose();
    choose();
    layer->chosenMonster = this;
    showLabel(*this, statusLabel::Taunt);
}

void VU5UnitLayer::groupTauntBegin() {
    // Cleared first, because seize() starts a group taunt whenever it finds this flag set.
    groupTauntPending = false;
    // The gift lengthens the taunt from 60 to 78.
    groupTauntTime = 60 * (hasGift(unit::Bear, 3) ? 1.3f : 1);
    groupTaunting = true;
    bearTauntAnimateBegin();
}

void VU5UnitLayer::groupTauntEnd() {
    freeAllTaunted();
    bearTauntAnimateEnd();
}

void VU5UnitLayer::freeTaunted(VU5UnitLayer* target) {
    if (!tauntedUnits.remove(target))
        return;
    // The slot must be given back before endTaunted(), which resets it to -1.
    freeAround(target->aroundSlot);
    target->endTaunted();
}

void VU5UnitLayer::endTaunted() {
    taunted = false;
    taunter = nullptr;
    aroundSlot = -1;
    tauntTime = 0;
    tauntMark->setVisible(false);
    // Released on its way to the taunter, it would never arrive and be free to act.
    if (std::exchange(walkingToAround, false))
        stunned = faintStopped || petrified;
    if (!stationary)
        continueMarch();
}

void VU5UnitLayer::freeAllTaunted() {
    for (VU5UnitLayer* held : tauntedUnits)
        freeTaunted(held);
}

// Drops the list and the places without calling endTaunted(), so the captives' own taunt fields
// stay as they are.
void VU5UnitLayer::clearTaunt() {
    tauntedUnits.clear();
    freeAllAround();
}

bool VU5UnitLayer::canCharm() const {
    // The booleans add one place each to the basic one, up to three. enthral() does not test this
    // limit itself.
    return charmedUnits.size() < 1 + effectOn(equipEffect::DoubleCharm) + hasGift(unit::Bard, 7);
}

void VU5UnitLayer::charmBy(VU5UnitLayer* caster) {
    if (!enthral(*this, caster, CharmTicks))
        return;
    actionCount = 0;
    releaseBinds(*this);
}

void VU5UnitLayer::ultraCharmBy(VU5UnitLayer* caster) {
    // Both ends are marked after the charm has taken hold, since enthral() clears the unit's mark.
    if (enthral(*this, caster, CharmTicks))
        ultraCharmMark = caster->ultraCharmMark = true;
}

void VU5UnitLayer::charmBySuccubus(VU5UnitLayer* caster, float time) {
    if (!enthral(*this, caster, time))
        return;
    // The caster is stopped and held just after success, so a failed charm leaves it free to act.
    // An attack time of 1.2 holds it for 120.
    caster->stopActionsAndAnimation();
    caster->attackAnimate(gameSpeed());
    caster->holdFor(caster->getAttackTime() * 100);
}

int VU5UnitLayer::freeCharm(VU5UnitLayer* held) {
    if (charmedUnits.remove(held)) {
        held->charmer = nullptr;
        held->charmed = false;
        held->charmTime = 0;
        held->hideCharmEffect();
        held->continueMarch();
    }
    // Worked out anew even if the unit was not held, so the flag agrees with the list. The return
    // value is the number of captives left.
    charming = !charmedUnits.empty();
    return charmedUnits.size();
}

void VU5UnitLayer::freeAllCharm() {
    for (VU5UnitLayer* held : charmedUnits)
        freeCharm(held);
    charming = false;
}

void VU5UnitLayer::fear() {
    // A second fear does nothing, which keeps the endless shaking from being started twice.
    if (std::exchange(inFear, true))
        return;
    image->stopAllActions();
    attackInProgress = false;
    image->setOpacity(255);
    // Four units to the right and four back, so a full round of 0.1 seconds ends where it began.
    runAction(act::repeatForever(act::sequence(act::moveBy(0.05f, {4, 0}), act::moveBy(0.05f, {-4, 0}))));
}

void VU5UnitLayer::unFear() {
    inFear = false;
    stopAllActions();
    if (tired)
        tiredAnimate();
    else
        idleAnimate();
    if (!currentField || !battle())
        return;
    // Stopping the shaking midway can leave the unit off its place, so it is put back on its
    // field.
    setPosition(currentField->getUnitPosition());
    battle()->processOnTree(this, currentField);
}

void VU5UnitLayer::stayAndFear() {
    VU5Sound::playOtherEffect(sound::Fear);
    // The immunities last until fearEndAfterTime() takes them away again.
    setSteadfast(*this, true);
    fearing = true;
    blackFogToField2();
}

void VU5UnitLayer::fearEndAfterTime() {
    // Game speed is added last in the condition, so the time stands still while the battle is
    // halted or over. At a speed of 2 it takes 150 calls to reach 300.
    if (!battle() || battle()->isHalted() || battle()->battleOver || (fearEndTime += gameSpeed()) < 300)
        return;
    if (isType(unit::ShadowDemon)) {
        for (VU5Field* cell : blackFogCells)
            cell->unBlackFog();
        blackFogCells.clear();
    }
    stationary = false;
    marching = true;
    setSteadfast(*this, false);
    continueMarch();
    // The count is reset for the next fear, and the method then takes itself off the schedule.
    fearEndTime = 0;
    unschedule(&VU5UnitLayer::fearEndAfterTime);
}

void VU5UnitLayer::mindControlBegin() {
    mindControlled = true;
    // The random part keeps units controlled together from all coming free at the same moment.
    mindControlTime = 250 + VU5Dice::below(101);
    changeMine(false);
}

void VU5UnitLayer::mindControlEnd() {
    mindControlled = false;
    mindControlTime = 0;
    changeMine(true);
}

void VU5UnitLayer::changeMine(bool back) {
    if (!ownData())
        return;
    // The unit must leave its list before the side changes, and ownData() is asked again
    // afterwards for the list to join.
    ownData()->units.remove(this);
    // Going back uses the remembered side instead of another flip, so the unit ends where it
    // started.
    side = back ? originalSide : !side;
    ownData()->units.addOnce(this);
    hpBar->resetBarColor(side ? VU5ProgressTime::Green : VU5ProgressTime::Red);
    image->setVisible(true);
    // The old target may now be a friend, so it is dropped. The choice is undone as well, since it
    // was made while the unit stood on the other side.
    currentTarget = nullptr;
    if (chosen)
        unChoose();
    if (battle()->chosenMonster == this)
        battle()->chosenMonster = nullptr;
}
