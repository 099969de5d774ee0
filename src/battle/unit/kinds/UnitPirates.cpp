/*
 * Gives units their pirate behaviour: barrels, cannon, whistle, rum, ship repairs, the captain's
 * gestures, and the octopus with its ink. Readiness queries compare hit points or a counter with a
 * threshold, and several actions then spend a charge or reset the counter. A barrel is itself a
 * unit: `bucketThread` looks for a pirate close by, passes on its power and remaining health
 * through `getOnBucket`, and disappears. `getDownBucket` later undoes what the rider gained.
 */
#include "battle/unit/kinds/Kinds.h"
#include "framework/widgets/VU5ProgressTime.h"

using namespace kinds;

namespace {

constexpr int RollingBarrel = 0;
constexpr int ArmourPerBarrelPower = 15;
constexpr int InkBlots = 7;
constexpr float DoubtSeconds = 1.6f;

/// Stops for a second in the pose of a command.
void command(VU5UnitLayer& pirate, const std::string& picture) {
    pirate.stand();
    strikePose(pirate, picture);
    pirate.holdFor(100);
}

// The height is measured from the normal bar position, not the current one, so calls do not add up
// and a height of 0 restores the bar.
void raiseBar(VU5UnitLayer& rider, float height) {
    if (rider.hpBar)
        rider.hpBar->setPosition(rider.getProgressPosition() + Point{0, height});
    rider.updateProgress();
}

/// A coordinate near the given one, unless that would be off the map.
float scatter(float coordinate, int limit) {
    // An offset that leaves the map is dropped, not clamped: from 100 with a draw of 20 the result
    // would be -30, so 100 is kept.
    const float drawn = coordinate + VU5Dice::below(300) - 150;
    return drawn > 0 && drawn < limit ? drawn : coordinate;
}

void drinkUp(VU5UnitLayer& drinker) {
    drinker.rumCount = 0;
    --drinker.rumCharges;
}

} // namespace

void VU5UnitLayer::unSailorRising() {
    // A unit that is taunted, frozen or unable to act keeps its casting state and does not march
    // on.
    if (taunted || isFrozen() || cantAction())
        return;
    castTime = 0;
    casting = false;
    continueMarch();
}

// ---- Barrels

bool VU5UnitLayer::isReadyToBucket() const {
    // Three barrels are rolled below 80 % of the hit points, two below 50 % and the last below 20 %.
    return hp <= getHpMax() * (0.3 * bucketCharges - 0.1);
}

void VU5UnitLayer::goBuckets() {
    // Spending the charge lowers the next threshold: 3 charges give 0.8 of the maximum, 2 give
    // 0.5, 1 gives 0.2. With 0 left the factor is -0.1, which positive hit points never meet.
    --bucketCharges;
    command(*this, "bluesailor_raise.png");
    const VU5Field* cell = getCurrentField();
    // The barrel starts at a height set by the thrower's row, so row 2 gives 226; without a cell
    // it uses half the map height.
    battle()->createBucket(getPower(), cell ? 100 * cell->row + 26 : battle()->map->mapHeight / 2);
}

void VU5UnitLayer::bucketThread() {
    VU5UnitLayer* rider = friends().findIf([this](VU5UnitLayer* pirate) {
        return pirate->canGetOnBucket() && !pirate->carriesBucket && centreDistance(this, pirate) <= 18;
    });
    if (!rider || isDead())
        return;
    // Even a badly damaged barrel passes on a share of at least 0.3.
    rider->getOnBucket(getPower(), std::max(hp / getHpMax(), 0.3f));
    setVisible(false);
    removed = noDeathEffect = true;
    // Ending the check keeps a used barrel from serving a second rider.
    unschedule(&VU5UnitLayer::bucketThread);
}

bool VU5UnitLayer::canGetOnBucket() const {
    return isType(unit::Sailor, unit::BlueSailor, unit::RedSailor, unit::SailorBoss, unit::Barman, unit::BarmanRed,
                  unit::PirateDoctor) ||
           (isType(unit::GhostSailor) && !ghostMateChanged);
}

void VU5UnitLayer::getOnBucket(int barrelPower, float hpShare) {
    carriesBucket = true;
    if (!bucketSprite)
        bucketSprite = attachLoop(*this, "bucket_walk", 4, 0.3f, onAxis(*this, 0), overBody(*this, -1), BottomAnchor);
    bucketSprite->setVisible(true);
    bucketSprite->setScale(0.9f);
    // This lift is relative, so a second call without `getDownBucket` would raise the image again;
    // `bucketThread` skips pirates that already carry a barrel.
    image->setPosition(image->getPosition() + Point{0, 56});
    // Power 20 gives a barrel maximum of 300 armour; with a share of 0.5 the rider starts with
    // 150.
    bucketAp = barrelPower * ArmourPerBarrelPower;
    armour = static_cast<int>(bucketAp * hpShare);
    raiseBar(*this, 50);
}

void VU5UnitLayer::getDownBucket() {
    carriesBucket = false;
    bucketAp = 0;
    setShown(bucketSprite, false);
    raiseBar(*this, 0);
    // The image goes back to a fixed place instead of being lowered by 56, so no offset can
    // remain.
    image->setPosition(onAxis(*this, 0));
    battle()->bucketBreak(getUnitCenter() - Point{0, 10}, RollingBarrel);
}

// ---- Cannon, whistle and rum

bool VU5UnitLayer::isReadyToGetConnon() const {
    return cannonCount >= 400;
}

void VU5UnitLayer::getCannon() {
    // Returning before the reset keeps the count, so the cannon stays ready for a later try.
    if (isFrozen() || cantAction())
        return;
    cannonCount = 0;
    cannon = true;
    walkAnimate();
}

void VU5UnitLayer::offCannon() {
    cannon = false;
    walkAnimate();
}

bool VU5UnitLayer::isReadyToSummonSailor() const {
    return sailorSummonCount >= 1500;
}

void VU5UnitLayer::summonSailor() {
    VU5BattleLayer& layer = *battle();
    play(sound::Whistle);
    command(*this, "sailorBoss_attack2.png");
    const bool onDeck =
        layer.pirateStage || (layer.chapter == chapters::Pirates && isOneOf(layer.stage, 8, chapters::LastStage));
    // With a power of 100, a boss calls six sailors of 10 and others call two of 50.
    for (int left = isBoss ? 6 : 2; left > 0; --left) {
        const Point place{scatter(getPositionX(), layer.map->mapWidth), scatter(getPositionY(), layer.map->mapHeight)};
        layer.createSailor(place, onDeck, getPower() / (isBoss ? 10 : 2));
    }
    sailorSummonCount = 0;
}

bool VU5UnitLayer::isReadyToRum() const {
    return hp <= 0.5f * getHpMax();
}

void VU5UnitLayer::rum() {
    drinkUp(*this);
    battle()->rum(this);
}

void VU5UnitLayer::rumHeal() {
    drinkUp(*this);
    battle()->rumHeal(this);
}

// ---- Carpenters

void VU5UnitLayer::fixThread() {
    // While a repair runs the cell is taken as null, so no second one starts before `unFix` clears
    // the flag.
    VU5Field* cell = fixing ? nullptr : getCurrentField();
    if (cell && cell->isShipBreak && std::abs(cell->getCenter().x - getPositionX()) <= 10)
        fix(cell);
}

void VU5UnitLayer::fix(VU5Field* cell) {
    face(cell->getCenter());
    fixing = true;
    fixField = cell;
    stand();
}

void VU5UnitLayer::unFix() {
    repairing = fixing = false;
    fixField = nullptr;
    continueMarch();
}

// ---- The captain

void VU5UnitLayer::captainLaugh() {
    play(sound::Laugh);
    stopAnimate();
    image->runAction(act::sequence(act::repeat(playFrames("captain_laugh", 4, 0.4f), 4), [this] { idleAnimate(); }));
}

void VU5UnitLayer::captainDoubt() {
    battle()
        ->addMapSprite("lostTargetEffect.png", getPosition() + ahead(isFlipped(), {20, 100}), mapOrder::Effect)
        ->runAction(act::sequence(act::delay(DoubtSeconds), act::removeSelf()));
}

void VU5UnitLayer::captainWander() {
    const auto lookToward = [this](float x) {
        // The unit must turn before the mark appears, because `captainDoubt` places it by the
        // current facing.
        return act::call([this, x] {
            face({x, getPositionY()});
            captainDoubt();
        });
    };
    captainDoubt();
    // Each mark lasts as long as the delay between them, so they follow one another at 0, 1.6 and
    // 3.2 s without overlap.
    runAction(act::sequence(act::delay(DoubtSeconds), lookToward(2000), act::delay(DoubtSeconds), lookToward(0)));
}

// ---- The octopus and its ink

bool VU5UnitLayer::isReadyToOcopusAction() const {
    return octopusCount >= 800;
}

void VU5UnitLayer::roarAll() {
    battle()->ocopusAttack();
}

void VU5UnitLayer::ink() {
    VU5BattleLayer& layer = *battle();
    // Only living towers that stand in a cell can be inked; without one there is no roar either.
    UnitList towers =
        layer.ownSide->units.filter([](VU5UnitLayer* tower) { return tower->hp > 0 && tower->currentField; });
    if (towers.empty())
        return;
    layer.ocopusRoar();
    for (VU5UnitLayer* tower : drawFrom(towers, InkBlots))
        layer.ocopusInk(layer.getMapCentre() + Point{0, 100}, tower->currentField);
}

bool VU5UnitLayer::isReadyToInk() const {
    return isDue(*this, sepiaInkCount, sepiaInkLimit);
}

void VU5UnitLayer::inkAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::inkThread, delay);
}

void VU5UnitLayer::inkThread() {
    inked(200);
}

void VU5UnitLayer::inked(float time) {
    // Blast and ink cancel out: the blast is removed, a label says so, and the ink does not take
    // hold.
    if (blastTime > 0) {
        unBlast();
        return battle()->labelShow(getUnitCenter(), statusLabel::Neutralize);
    }
    inkTime = time;
    // The sprite is made once and only hidden by `unInked`, so later ink reuses it.
    if (!inkSprite) {
        inkSprite = attachLoop(*this, "inkEffect", 12, 0.9f, getContentSize().centre(), 0);
        inkSprite->setOpacity(200);
    }
    inkSprite->setVisible(true);
}

void VU5UnitLayer::unInked() {
    inkTime = 0;
    setShown(inkSprite, false);
}
