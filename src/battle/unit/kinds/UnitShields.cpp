/*
 * Handles a unit's protective effects, the marks that go with them, and some aid between allies.
 * Most visible effects follow one pattern: the sprite is created on first use, kept in a field,
 * and shown, hidden or discarded by a matching call. `dismissShield` ends the current shield, with
 * a burst if it carries one. The shield wall keeps a list of the allies it covered, so that
 * stopping it reaches the same units. Other methods settle stored damage or bring back fallen
 * allies.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/kinds/Kinds.h"
#include "framework/widgets/VU5ProgressTime.h"

using namespace kinds;

namespace {

constexpr float SharedWallRemit = 240;
// The tag lets a new glow stop a fade in progress without stopping the sprite's frame loop.
constexpr int FadeTag = 1;

/// Grows a little too far and settles.
Action* popTo(float scale) {
    return act::sequence(act::scaleTo(0.18f, scale * 1.15f), act::scaleTo(0.1f, scale));
}

void popBattleUp(VU5UnitLayer& unit, int height, float delay) {
    if (!unit.battleUpSprite)
        unit.battleUpSprite = attachSprite(unit, "battleUp.png", {}, 0);
    Sprite& mark = *unit.battleUpSprite;
    // A mark may still be running from an earlier call; its final hide would otherwise cut the new
    // one short.
    mark.stopAllActions();
    // With a delay the mark stays hidden until the sequence shows it.
    mark.setVisible(delay <= 0);
    mark.setPosition(bodyMiddle(unit) + Point{0, height});
    mark.setLocalZOrder(unit.hpBar ? unit.hpBar->getLocalZOrder() + 1 : overBody(unit, 1));
    mark.setScale(0.01f);
    mark.runAction(act::sequence(act::delay(delay), act::show(), popTo(1), act::delay(0.8f), act::hide()));
}

} // namespace

void VU5UnitLayer::defenseUp() {
    // An overlay already in place means the defence is up, so repeated calls add neither sound nor
    // sprite.
    if (defenseOverlay)
        return;
    play(sound::Shield);
    defenseOverlay = attachLoop(*this, "defenseEffect", 9, 0.7f, onAxis(*this, 37), 0);
    defenseOverlay->setScale(0.85f);
}

void VU5UnitLayer::defenseDown() {
    discard(defenseOverlay);
}

void VU5UnitLayer::dismissShield() {
    // The local strong reference keeps the shield alive through the burst and `dismiss`, even if
    // the field is changed meanwhile.
    const Strong<VU5Shield> ended = shield;
    if (!ended)
        return;
    // A bursting shield takes only this branch, so its glow is not faded here. The blast is
    // centred on this unit and goes off even when the shield has no holder.
    if (ended->breakBurst) {
        if (ended->holder)
            ended->holder->holyShieldBreakEffect();
        combat::addBlast(*battle(), side,
                         {.centre = getUnitCenter(),
                          .radius = static_cast<float>(ended->burstRadius),
                          .damage = static_cast<float>(ended->burstDamage),
                          .hitEffect = hitEffects::ShieldBurst});
    } else if (ended->isGlowShield && ended->holder) {
        ended->holder->hideGlowShieldEffect();
    }
    ended->dismiss();
    shield = nullptr;
}

void VU5UnitLayer::heavenArmour() {
    battle()->heavenArmourEffect(getUnitCenter() + Point{0, 60}, getLocalZOrder() + 1);
}

void VU5UnitLayer::heavenArmourAll() {
    for (VU5UnitLayer* ally : friends()) {
        if (isInRange(ally, PlainReach) && !ally->isGhostOrCopy())
            ally->heavenArmour();
    }
}

void VU5UnitLayer::holyUp(float value) {
    holyValue = value;
    battle()->releaseUndead(getUnitCenter() + Point{0, 50}, getLocalZOrder() + 1);
}

void VU5UnitLayer::holyEnd() {
    holyValue = 0;
}

void VU5UnitLayer::holySoulStartAfterTime() {
    // Despite the name, the state starts at once; only its time is set here.
    holySoul = true;
    holySoulTime = 50;
}

void VU5UnitLayer::battleUp() {
    popBattleUp(*this, 60, 0);
}

void VU5UnitLayer::battleUp2(float delay) {
    popBattleUp(*this, 50, delay);
}

void VU5UnitLayer::actionAdvanceAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::actionAdvanceAnimateThread, delay);
}

void VU5UnitLayer::actionAdvanceAnimateThread() {
    if (!eyeEffect)
        eyeEffect = attachLoop(*this, "skeletonEyeEffect", 6, 0.35f, {}, overBody(*this, 1));
    resetEyeEffectPosition();
}

void VU5UnitLayer::fireShiledWall() {
    wallUnits.clear();
    const VU5Field* own = homeCell(*this);
    if (!own)
        return;
    for (VU5UnitLayer* ally : friends()) {
        const VU5Field* cell = homeCell(*ally);
        // Only allies in the caster's own column are covered, and the caster itself is left out.
        if (ally == this || !cell || cell->col != own->col)
            continue;
        ally->ShiledWallStart(SharedWallRemit);
        wallUnits.add(ally);
    }
}

void VU5UnitLayer::StopShiledWall() {
    // The stored list is used instead of a new column search, so an ally that has since moved
    // still loses its bonus.
    for (VU5UnitLayer* ally : wallUnits)
        ally->ShiledWallEnd();
    wallUnits.clear();
}

void VU5UnitLayer::ShiledWallStart(float remit) {
    // The bonus is assigned, not added, so a repeated start leaves it at 240.
    remitBonus = remit;
    showWallShieldEffect();
}

void VU5UnitLayer::ShiledWallEnd() {
    remitBonus = 0;
    hideWallShieldEffect();
}

bool VU5UnitLayer::isReadyToGlowShield() const {
    return isDue(*this, glowShieldCount, 300);
}

void VU5UnitLayer::showGlowShieldEffect() {
    if (!glowShieldSprite)
        glowShieldSprite = attachLoop(*this, "glowShieldEffect", 5, 0.35f, {}, overBody(*this, 10));
    // Without this, the hide at the end of a running fade would make the renewed glow vanish.
    glowShieldSprite->stopAllActionsByTag(FadeTag);
    glowShieldSprite->setPosition(bodyMiddle(*this));
    glowShieldSprite->setVisible(true);
    glowShieldSprite->setOpacity(255);
}

void VU5UnitLayer::hideGlowShieldEffect() {
    if (glowShieldSprite)
        glowShieldSprite->runAction(act::sequence(act::fadeOut(0.5f), act::hide())->setTag(FadeTag));
}

void VU5UnitLayer::hornEffect(int amount) {
    play(sound::Horn);
    const Point place = bodyMiddle(*this) + Point{0, 75};
    Sprite* horn = attachSprite(*this, "hornEffect.png", place, overBody(*this, 100));
    horn->setScale(0.009f);
    // The mark swells to 0.9 * 1.15 = 1.035, settles at 0.9 and waits a second; the energy label
    // follows as the last step.
    horn->runAction(
        act::sequence(popTo(0.9f), act::delay(1), act::removeSelf(), [=, this] { addHornEnergy(amount, place); }));
}

void VU5UnitLayer::addHornEnergy(int amount, Point point) {
    // The word is anchored at its right edge and the number at its left edge, so both meet at the
    // same point whatever the digit count.
    Node* word = attachSprite(*this, "energyLabel.png", point, 100, {1, 0.5f});
    word->setScale(0.8f);
    Node* digits = attachNode(*this, make<CharMapLabel>(std::to_string(amount), "number4.png", Size{46, 56}), point,
                              100, {0, 0.5f});
    digits->setScale(0.4f);
    for (Node* node : {word, digits})
        node->runAction(act::sequence(act::delay(1), act::fadeOut(0.3f), act::removeSelf()));
}

void VU5UnitLayer::blooadBurstEnd() {
    // The mark goes first, or the blow would only be stored again.
    bloodBurstRate = bloodBurstValue = 0;
    // The stored damage lands in one blow, cut to a whole number, and the store is emptied only
    // afterwards.
    demage(static_cast<int>(bloodBurstTaken));
    updateProgress();
    hideBloodBurstEffect();
    bloodBurstTaken = 0;
    // The other side's data records who bears the mark, so that record and its clock are cleared
    // too.
    if (VU5BattleData* markers = enemyData()) {
        markers->bloodBurstUnit = nullptr;
        markers->skillClock = 0;
    }
}

bool VU5UnitLayer::isReadyToRebornTeamMate() const {
    return isDue(*this, rebornMateCount, 1200);
}

void VU5UnitLayer::RebornRandomTeamMate() {
    // Only tired allies within reach qualify, never the caster; if there are none, nothing
    // happens.
    const UnitList fallen = friends().filter(
        [this](VU5UnitLayer* ally) { return ally->tired && ally != this && isInRange(ally, realActionMode()); });
    if (VU5UnitLayer* mate = fallen.random())
        mate->healed(static_cast<int>(2 * mate->getHpMax()));
}

void VU5UnitLayer::tianyuLogic() {
    // The first other ally with a positive rebirth property and no stun time left pays for the
    // revival.
    VU5UnitLayer* patron = friends().findIf([this](VU5UnitLayer* ally) {
        return ally != this && ally->getDProper(dproper::RebirthCooldown) > 0 && ally->dungeonStunTime <= 0;
    });
    if (!patron)
        return;
    // The patron's property value becomes its stun time, so it cannot serve again until that has
    // run down to zero.
    patron->dungeonStunTime = patron->getDProper(dproper::RebirthCooldown);
    hp = static_cast<int>(getHpMax());
    updateProgress();
    battle()->rebornEffect(getPosition());
}

bool VU5UnitLayer::isReadyToPlumeDemageAddition() const {
    return plumeCount >= 100;
}
