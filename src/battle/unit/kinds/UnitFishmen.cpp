/*
 * Runs the attacks and states of the fishmen: the prince's tridents and magic circles, the king's
 * laps and horn, sleeping sirens, charging murlocs and biting piranhas. The trident attack passes
 * through several timed steps, from strike pose to throw to waiting for the tridents, before the
 * prince walks on. States with a begin and an end method must be closed by the matching one, since
 * it undoes the flags, animations and effects.
 */
#include "battle/unit/kinds/Kinds.h"

#include <algorithm>

using namespace kinds;

namespace {

constexpr float CloseToPrince = 170;

// The entries are used in order as fish attach, and their number is also the limit. The flag for
// the side sets both the flip and the anchor, so the fish hangs by the correct end.
constexpr struct {
    Point place;
    float rotation;
    bool fromRight;
} PiranhaBites[] = {
    {{60, 55}, -5, true}, {{57, 25}, 45, true}, {{45, 60}, 0, false}, {{43, 30}, -1, false}, {{52, 61}, -75, true},
};

void walkOn(VU5UnitLayer& unit) {
    unit.marching = true;
    unit.continueMarch();
}

} // namespace

void VU5UnitLayer::fishmanTauntAnimate() {
    play(sound::FishmanTaunt);
    holdFor(110);
    playOnBody(*this, framesInOrder(getImageName() + "_angry", {1, 2, 3, 4, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7},
                                    0.9f / gameSpeed()));
}

// ---- The prince

void VU5UnitLayer::processFishManPrinceMagicField() {
    const FieldList circles = battle()->getFishPrinceMagicField();
    const int left = circles.indexOf(magicField);
    // Moves to the next circle and wraps at the end: with three circles, index 2 leads to 0. A
    // prince without a known circle starts at the first. The list must not be empty.
    magicField = circles[left + 1 < circles.size() ? left + 1 : 0];
    if (left >= 0)
        battle()->magicLightAnimate(left);
}

// Prefers towers more than 170 away and fills up with closer ones. With three shots and two
// distant towers, one close tower is added.
UnitList VU5UnitLayer::getTridentTargets() const {
    UnitList far, close;
    for (VU5UnitLayer* tower : enemies()) {
        if (tower->isDisregard() || tower->untouchable || tower->isSummonedPet || tower->rebornUnit || tower->isCopy ||
            !tower->currentField)
            continue;
        (tower->getPosition().distance(getPosition()) > CloseToPrince ? far : close).add(tower);
    }
    UnitList targets = drawFrom(far, tridentShots);
    targets.addAll(drawFrom(close, tridentShots - targets.size()));
    return targets;
}

void VU5UnitLayer::tridentAnimateAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::tridentAnimateThread, delay);
}

void VU5UnitLayer::tridentAnimateThread() {
    strikePose(*this, getImageName() + "_attack" + std::to_string(model.attackFrames) + ".png");
    const UnitList targets = getTridentTargets();
    // Without a target there is nothing to wait for, so the prince resumes his march straight
    // away.
    if (targets.empty())
        return walkOn(*this);
    battle()->fireTrident(this, targets);
    schedule(&VU5UnitLayer::tridentFlyThread, 0.1f);
}

// Checks every tenth of a second whether the tridents list is empty. Then the weapon animation
// plays, and the march resumes one second later at normal speed.
void VU5UnitLayer::tridentFlyThread() {
    if (!tridents.empty())
        return;
    unschedule(&VU5UnitLayer::tridentFlyThread);
    tridentAnimate();
    scheduleOnce("walkOn", 1 / gameSpeed(), [this](auto...) { walkOn(*this); });
}

void VU5UnitLayer::tridentAnimate() {
    stopActionsAndAnimation();
    image->runAction(playFrames("nagaPrince_weapon", 10, 0.6f / gameSpeed()));
}

// ---- The king

void VU5UnitLayer::processFishKingPath() {
    PointPath lap = VU5BattleLayer::getFishKingRingPath();
    // The last point has to be read before the path is cleared, and it must equal a lap point
    // exactly; otherwise the lap keeps its own order.
    const auto here = path.empty() ? lap.end() : std::ranges::find(lap, path.back());
    if (here != lap.end())
        std::rotate(lap.begin(), here, lap.end());
    lap.erase(lap.begin());
    path.clear();
    battle()->processMonsterPath(lap, this, false);
    pathIndex = 0;
    walkOn(*this);
}

bool VU5UnitLayer::isReadyToHorn() const {
    return isDue(*this, hornCount, hornLimit);
}

UnitList VU5UnitLayer::getFishManKingBlowTargets() const {
    return friends().filter(
        [this](VU5UnitLayer* other) { return other != this && !other->isType(unit::Shell) && !other->isBoss; });
}

void VU5UnitLayer::blowAnimateAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::blowThread, delay);
}

void VU5UnitLayer::blowThread() {
    strikePose(*this, getImageName() + "_blow11.png");
    image->runAction(act::sequence(act::delay(1 / gameSpeed()), frames("nagaKing_blow", 11, 16, 0.1f / gameSpeed()),
                                   [this] { continueMarch(); }));
    // The subjects receive the colour shown up to now. The new one is drawn afterwards and is
    // meant for the next blow, so swapping these steps would hand out a colour the player has not
    // seen.
    for (VU5UnitLayer* subject : getFishManKingBlowTargets())
        subject->processMonsterGem(forceColour);
    forceColour = VU5Dice::below(gemKind::Count);
    showForceEffect();
}

// ---- Sirens and murlocs

void VU5UnitLayer::SirenSleepBegin() {
    // The sleep animation starts just on the change into sleep; a repeated call still refreshes
    // the overlay's place.
    if (!std::exchange(sirenSleeping, true))
        tiredAnimate();
    if (!sleepOverlay)
        return;
    sleepOverlay->setVisible(true);
    sleepOverlay->setPosition({isFlipped() ? 20 : 40, 60});
}

void VU5UnitLayer::SirenSleepEnd() {
    if (std::exchange(sirenSleeping, false))
        idleAnimate();
    setShown(sleepOverlay, false);
}

void VU5UnitLayer::MurlocChargeBegin() {
    murlocCharging = true;
    murlocChargeTime = 60;
    // Called after the flag has changed, here and in MurlocChargeEnd, so that the march is set
    // with the new state in place.
    marchSet();
    showSpeedLine2();
    if (speedLine) {
        speedLine->setFlippedX(isFlipped());
        speedLine->setPosition(bodyMiddle(*this) - ahead(isFlipped(), {40, 0}));
    }
    setUnstoppable(*this, true);
}

void VU5UnitLayer::MurlocChargeEnd() {
    murlocCharging = false;
    murlocChargeTime = 0;
    marchSet();
    hideSpeedLine();
    setUnstoppable(*this, false);
}

// ---- In the water

void VU5UnitLayer::addPiranha() {
    if (piranhas.size() >= std::size(PiranhaBites))
        return;
    // The number of fish already attached picks the next bite, so the positions do not overlap
    // until the table is used up.
    const auto& bite = PiranhaBites[piranhas.size()];
    Sprite* fish = attachSprite(*this, "piranha.png", bite.place, mapOrder::Ball, {bite.fromRight ? 0 : 1, 0.5f});
    fish->setFlippedX(bite.fromRight);
    fish->setRotation(bite.rotation);
    fish->runAction(
        act::repeatForever(act::sequence(act::rotateBy(0.1f, 25), act::rotateBy(0.2f, -50), act::rotateBy(0.1f, 25))));
    piranhas.emplace_back(fish);
}

void VU5UnitLayer::cleanPiranhas() {
    for (Sprite* fish : piranhas)
        fish->removeFromParent();
    piranhas.clear();
}

void VU5UnitLayer::cleanEvolves() {
    reachedStatue = false;
    evolveCells.clear();
}
