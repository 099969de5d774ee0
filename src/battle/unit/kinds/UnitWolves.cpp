/*
 * Handles the change from gold-armoured guard to wolf, the wolves' claw attack and the marquis's
 * tearing and roaring. A change runs in stages: pendingType is set by the caller,
 * wolfTypeChangeAnimate flickers between the old and new pictures, and wolfChangeThread turns the
 * unit into pendingType when the flicker is over. The claw works on two counters and the
 * hittingAll flag, which a break resets together. Tearing keeps state on both sides, with the
 * victim's cleared by isBeTearEnd and the attacker's by wolfTearEnd.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int LastStageWithoutWolves = 2;

/// What is under a guard's gold armour: of a thousand rolls, the last that gives each kind of wolf. The rest give a
/// wizard.
struct Unmasking {
    int armoured;
    int plain;
    int wolf, slashWolf, bloodWolf;
};

// The three limits rise along a row, and the rolls between two of them belong to the later kind.
// For GuardManArmor, rolls up to 739 give Wolf, 740 to 887 SlashWolf, 888 to 961 BloodWolf, and
// anything higher WizardWolf.
constexpr Unmasking Unmaskings[] = {
    {unit::GuardManArmor, unit::GuardMan, 739, 887, 961},
    {unit::CenturionArmor, unit::Centurion, 644, 839, 968},
    {unit::GuardFeteArmor, unit::GuardFete, 262, 367, 472},
    {unit::OfficerArmor, unit::Officer, 249, 499, 749},
};

void flashCount(Node* node, bool shown, float seconds) {
    if (!node)
        return;
    constexpr int FadeTag = 1;
    // A fade still running from the last flash would go on dimming the node and hide it early. It
    // is stopped by tag, so other actions on the node go on.
    node->stopAllActionsByTag(FadeTag);
    node->setVisible(shown);
    // A fade cut short leaves the node half transparent, so full opacity is restored before the
    // next one starts.
    node->setOpacity(255);
    if (shown)
        node->runAction(act::sequence(act::fadeOut(seconds), act::hide())->setTag(FadeTag));
}

/// A sign that swells over the head and hovers there.
void showOmen(VU5UnitLayer& unit, Strong<Sprite>& omen, const std::string& picture) {
    // Dropping the old sign first keeps a repeated call from leaving two over the head.
    discard(omen);
    omen = attachSprite(unit, picture, onAxis(unit, unit.getUnitHeight() + 20), overBody(unit, 10));
    omen->setScale(0.5f);
    omen->setOpacity(0);
    omen->runAction(act::spawn(act::fadeIn(0.5f), act::scaleTo(0.5f, 1)));
    // The three moves add up to zero (-5, +10, -5), so the sign does not drift however long it
    // hovers. This runs beside the half second of fading in and growing.
    omen->runAction(act::repeatForever(
        act::sequence(act::moveBy(0.5f, {0, -5}), act::moveBy(1, {0, 10}), act::moveBy(0.5f, {0, -5}))));
}

} // namespace

// ---- Gold armour and the change

bool VU5UnitLayer::isNoGoldArmor() const {
    return isType(unit::GuardMan, unit::Centurion, unit::GuardFete, unit::Officer);
}

int VU5UnitLayer::getWolfType() const {
    const int roll = VU5Dice::below(1000);
    const Unmasking* odds = std::ranges::find(Unmaskings, getType(), &Unmasking::armoured);
    // A type missing from the armoured column becomes a plain Wolf, whatever the stage or the
    // roll.
    if (odds == std::end(Unmaskings))
        return unit::Wolf;
    // In stages up to 2, and for a boss in OfficerArmor at any stage, the armour comes off but the
    // man beneath stays human.
    if (battle()->stage <= LastStageWithoutWolves || (isBoss && isType(unit::OfficerArmor)))
        return odds->plain;
    if (roll <= odds->wolf)
        return unit::Wolf;
    if (roll <= odds->slashWolf)
        return unit::SlashWolf;
    return roll <= odds->bloodWolf ? unit::BloodWolf : unit::WizardWolf;
}

void VU5UnitLayer::showGoldArmorEffect(bool force) {
    // Above 20 charges the count flashes at multiples of 5, so 25 shows and 24 does not; from 20
    // down every value shows. The label's text is updated even when it stays hidden.
    const bool shown = force || goldArmor <= 20 || goldArmor % 5 == 0;
    if (goldArmorLabel)
        goldArmorLabel->setString("x" + std::to_string(goldArmor));
    flashCount(goldArmorSprite, shown, 0.6f / gameSpeed());
    flashCount(goldArmorLabel, shown, 0.6f / gameSpeed());
}

void VU5UnitLayer::playGoldArmorBreakEffect() {
    attachOnce(*this, "goldArmorBreakEffect", 5, 0.2f, {image->getPositionX(), image->getContentSize().height / 2},
               overBody(*this, 1));
}

void VU5UnitLayer::AddGoldArmorTime(int charges) {
    // Charges beyond goldArmorMax are lost: with 98 of 100, adding 5 gives 100.
    goldArmor = std::min(goldArmorMax, goldArmor + charges);
    showGoldArmorEffect(true);
}

// newType chooses just the picture to flicker to; the type the unit ends up with is pendingType,
// so both must agree. If newType has no model, nothing is scheduled and the unit stays as it is.
void VU5UnitLayer::wolfTypeChangeAnimate(int newType) {
    const VU5UnitModel* next = global().getModel(newType);
    if (!next)
        return;
    if (next->isPlist())
        loadSheet(next->image);
    wolfChangeAfterTime(flickerBetween(*this, getImageName(), next->image));
}

// Lets a change wait for a skill to finish. changeMarquisForm sets pendingType and then schedules
// this, after which the flicker adds its own delay.
void VU5UnitLayer::changeWolfTypeAfterTime() {
    wolfTypeChangeAnimate(pendingType);
}

void VU5UnitLayer::wolfChangeAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::wolfChangeThread, delay);
}

void VU5UnitLayer::wolfChangeThread() {
    endFlicker(*this);
    // A negative pendingType means no change is waiting. The value is not cleared here, so it
    // still names the last form afterwards.
    if (pendingType >= 0) {
        turnToMonster(pendingType);
        // The two marquis forms skip reset(), unlike the other types a unit can turn into here.
        if (!isType(unit::Marquis, unit::WolfMarquis))
            reset();
    }
    updateProgress();
    continueMarch();
}

// ---- Priests and smiths

bool VU5UnitLayer::isGuardFeteReadyToAction() const {
    return feteCount >= feteLimit;
}

void VU5UnitLayer::fireWolfFeteHeal(const UnitList& wounded, int amount) {
    attackAnimate(gameSpeed());
    // The healing lands at once and does not wait for the attack animation started above.
    for (VU5UnitLayer* patient : wounded) {
        patient->healed(amount);
        battle()->healEffect(patient->getUnitCenter(), patient->getLocalZOrder() + 1);
    }
}

bool VU5UnitLayer::isReadyToIronSmith() const {
    return isDue(*this, ironSmithCount, 2000);
}

// ---- The claw

bool VU5UnitLayer::isReadyToWolfAction() const {
    return !hittingAll && clawCount >= clawLimit;
}

bool VU5UnitLayer::isReadyToWolfHitAll() const {
    return hitAllCount >= 100;
}

// Both counters go back to 0, so a broken claw attack has to charge again from the start.
void VU5UnitLayer::wolfHitAllBeBreak() {
    stationary = hittingAll = false;
    clawCount = hitAllCount = 0;
    hideClaw();
}

void VU5UnitLayer::wolfClawAnimteStart() {
    const float seconds = 0.3f / gameSpeed();
    image->runAction(framesInOrder(getImageName() + "_attack", {1, 2, 3}, seconds));
    after(seconds, [this] {
        // The attack may have been broken during the wind-up; without this test the claw would
        // appear over a wolf that has already given up.
        if (hittingAll)
            showClaw();
    });
}

void VU5UnitLayer::wolfClawAnimateEnd() {
    const float seconds = 0.3f / gameSpeed();
    hideClaw();
    image->runAction(framesInOrder(getImageName() + "_attack", {4, 5, 6}, seconds));
    // The wolf stands still until frames 4 to 6 have played, and then marches on.
    scheduleOnce("walkOn", seconds, [this](auto...) {
        stationary = false;
        continueMarch();
    });
}

void VU5UnitLayer::showClaw() {
    // Clears a claw already on show, so clawSprite never loses track of one that is still
    // attached.
    hideClaw();
    clawSprite = attachLoop(*this, "clawCountEffect", 6, 0.3f / gameSpeed(), onAxis(*this, getUnitHeight() + 10),
                            overBody(*this, 1));
    clawSprite->setFlippedX(isFlipped());
}

void VU5UnitLayer::hideClaw() {
    discard(clawSprite);
}

// ---- The marquis

bool VU5UnitLayer::isReadyToTear() {
    constexpr double HpShares[] = {0.6, 0.5, 0.4, 0.3};
    // The count is tested first because it is also the index into HpShares.
    if (tearMarks >= std::ssize(HpShares) || hp > getHpMax() * HpShares[tearMarks])
        return false;
    ++tearMarks;
    return true;
}

void VU5UnitLayer::isBeTearStart(float time) {
    beingTorn = true;
    tearTime = time;
}

void VU5UnitLayer::isBeTearEnd() {
    beingTorn = false;
    tearTime = 0;
    hideTearEffect();
}

void VU5UnitLayer::wolfTearEnd() {
    tearDamage = 0;
    tearChase = false;
    tearTarget = nullptr;
    continueMarch();
}

void VU5UnitLayer::showTearEffect() {
    showOmen(*this, tearSprite, "tearEffect.png");
}

void VU5UnitLayer::showTearEffectAfterTime() {
    showTearEffect();
}

void VU5UnitLayer::hideTearEffect() {
    discard(tearSprite);
}

void VU5UnitLayer::showTearFocusEffect() {
    attachOnce(*this, "tearFocusEffect", 5, 0.35f, bodyMiddle(*this), overBody(*this, 10));
}

void VU5UnitLayer::fireTearFocusSmokeAnimate(float delay) {
    Sprite* smoke = attachSprite(*this, "fireTearSmoke1.png",
                                 onAxis(*this, getUnitHeight()) + ahead(isFlipped(), {120, 20}), overBody(*this, 10));
    smoke->setFlippedX(isFlipped());
    // Hidden until the delay is over, then played once and removed by its own action, so no field
    // has to hold it.
    smoke->setVisible(false);
    smoke->runAction(act::sequence(act::delay(delay), act::show(), playFrames("fireTearSmoke", 5, 0.2f / gameSpeed()),
                                   act::removeSelf()));
}

void VU5UnitLayer::showScaryEffect() {
    showOmen(*this, scarySprite, "scaryEffect.png");
}

void VU5UnitLayer::hideScaryEffect() {
    discard(scarySprite);
}

// Returns the length of the roar, which howl passes on as the wait before the marquis changes
// form.
float VU5UnitLayer::marquipsFireScaryAnimate() {
    const float seconds = 1.1f / gameSpeed();
    playOnBody(*this, playFrames(getImageName() + "_wildRoar", 9, seconds));
    return seconds;
}
