/*
 * Drives the battlefield's machines: the furnace that swallows units, the battery, the goblins'
 * sprayers and bombs, and the carts and stones that roll. Many of these work by polling: a
 * scheduled thread method checks a condition on each call and unschedules itself once it is met.
 * Rolling things also move their attack balls along with them, since the balls don't follow by
 * themselves. The last two methods put a moved tower back to work on its new cell.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int StormstoutSkin = 6;
constexpr float FurnaceReach = 300;

std::string furnaceLook(const VU5UnitLayer& furnace) {
    return furnace.craftsman && furnace.craftsman->wearsSkin(StormstoutSkin) ? "furnaceStormstout" : "furnace";
}

// One switch for the whole state, so that going in and coming out stay exact opposites. Coming out
// clears these flags outright, including any that something else had set.
void setInFurnace(VU5UnitLayer& victim, bool inside) {
    victim.setVisible(!inside);
    victim.marching = !inside;
    victim.untouchable = victim.invulnerable = victim.stunned = victim.stationary = victim.keptAlive = inside;
}

/// The machine halts for a jet from its nozzle.
void spray(VU5UnitLayer& machine, const VU5UnitLayer& target, const std::string& jetName, float speed) {
    machine.stopAllActions();
    machine.idleAnimate();
    machine.face(target.getPosition());
    const bool left = machine.isFlipped();
    // The nozzle is measured from the machine's middle: for a width of 100 it lies at -65 when
    // facing left and 70 when facing right.
    const Point nozzle{(left ? -15 : 120) - machine.getContentSize().width / 2, -5};
    Sprite* jet = machine.battle()->addMapSprite(jetName + "1.png", machine.getPosition() + nozzle, mapOrder::Effect);
    jet->setFlippedX(left);
    jet->setRotation(left ? -25 : 25);
    jet->runAction(act::sequence(playFrames(jetName, 4, 0.4f / speed),
                                 casting::stepFor(&machine, [](VU5UnitLayer* halted) { halted->continueMarch(); }),
                                 act::removeSelf()));
}

// Compares the path points before and after the current one. From (100, 300) through (100, 200) to
// (200, 200) the difference is 100 both ways, so it's a corner; on a straight run one of the two
// stays near 0. The start of the roll and both ends of the path never count, which also keeps the
// index within the path.
bool isAtCorner(const VU5UnitLayer& stone) {
    const int index = stone.pathIndex;
    if (index <= stone.rollStartIndex || index <= 0 || index + 1 >= std::ssize(stone.path))
        return false;
    const Point across = stone.path[index + 1] - stone.path[index - 1];
    return std::abs(across.x) >= 85 && std::abs(across.y) >= 85;
}

// The edge itself already counts as outside.
bool isOffMap(const VU5Map& map, Point point) {
    return point.x <= 0 || point.y <= 0 || point.x >= map.mapWidth || point.y >= map.mapHeight;
}

} // namespace

// ---- The furnace and the battery

bool VU5UnitLayer::isFurnaceReadyToBurn() const {
    return furnaceCooldown <= 0;
}

bool VU5UnitLayer::isReadyToFurnaceDrop() const {
    return !furnaceClosed && isFurnaceReadyToBurn() && isDue(*this, furnaceDropCount, 1200);
}

void VU5UnitLayer::fireFurnaceDrop() {
    VU5UnitLayer* nearest = nullptr;
    // Starting from the reach instead of a huge number does two jobs: enemies at 300 or more are
    // never picked, and each closer one lowers the limit for the rest.
    float best = FurnaceReach;
    for (VU5UnitLayer* enemy : enemies()) {
        if (const float distance = centreDistance(this, enemy); distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    if (nearest)
        nearest->runAction(act::moveTo(0.2f / gameSpeed(), getUnitCenter()));
}

// Movement and animation are stopped before the unit is hidden. outFromFurnace() lifts the flags
// first and only then resumes the march, as the unit is marked as not marching while inside.
void VU5UnitLayer::gotoFurnace() {
    stopActionsAndAnimation();
    setInFurnace(*this, true);
}

void VU5UnitLayer::outFromFurnace() {
    setInFurnace(*this, false);
    continueMarch();
}

void VU5UnitLayer::openFurnaceDoor() {
    furnaceClosed = false;
    playOnBody(*this, playFrames(furnaceLook(*this) + "OpenAnimate", 3, 0.1f));
    // A furnace built by a dwarf destroyer also strikes the full screen each time its door opens.
    if (craftsman && craftsman->job == job::DwarfDestroyer) {
        battle()->createFullScreenAoe(this);
        battle()->blackFurnaceAoeAnimate(this);
    }
}

void VU5UnitLayer::closeFurnaceDoor() {
    furnaceClosed = true;
    // Closing has one picture of its own and then shows the first opening picture, each for 0.05
    // seconds at game speed 1.
    Animation door;
    door.addFrame(furnaceLook(*this) + "CloseAnimate1.png");
    door.addFrame(furnaceLook(*this) + "OpenAnimate1.png");
    door.delayPerFrame = 0.05f / gameSpeed();
    playOnBody(*this, act::animate(std::move(door)));
}

void VU5UnitLayer::shineSpark() {
    const std::vector<Point> contacts = getBatteryLevel() == 1
                                            ? std::vector<Point>{{20, 48}, {26, 44}, {75, 43}, {82, 47}}
                                            : std::vector<Point>{{27, 45}, {84, 40}};
    // Contacts in the right half get a mirrored spark. With a width of 100, those at 75 and 82 are
    // flipped and those at 20 and 26 are not.
    for (Point contact : contacts)
        createSparkAnimate(contact, contact.x > getContentSize().width / 2);
}

void VU5UnitLayer::createSparkAnimate(Point point, bool flipped) {
    Sprite* spark = attachSprite(*this, "spark.png", point, overBody(*this, 1));
    spark->setFlippedX(flipped);
    spark->runAction(act::sequence(act::blink(0.3f, 2), act::removeSelf()));
}

UnitList VU5UnitLayer::getBatteryTargets(const UnitList& candidates) {
    // From level 5 on the battery hits three enemies at once, below that one. The order of the
    // candidates decides who is chosen, not their distance.
    const int barrels = getBatteryLevel() >= 5 ? 3 : 1;
    UnitList targets;
    for (VU5UnitLayer* enemy : candidates) {
        if (targets.size() < barrels && !enemy->isDisregard() && !enemy->untouchable && isInRange(enemy, PlainReach))
            targets.add(enemy);
    }
    return targets;
}

// ---- The goblins' machines

void VU5UnitLayer::machineReadyBegin() {
    schedule(&VU5UnitLayer::machineReadyThread, 0.2f);
}

void VU5UnitLayer::machineReadyEnd() {
    unschedule(&VU5UnitLayer::machineReadyThread);
}

// Runs every 0.2 seconds until a living operator stands within 15 of the machine.
void VU5UnitLayer::machineReadyThread() {
    VU5UnitLayer* driver = friends().findIf([this](VU5UnitLayer* goblin) {
        return goblin->isType(unit::Operator) && !goblin->isDead() &&
               goblin->getPosition().distance(getPosition()) <= 15;
    });
    if (!driver)
        return;
    // The driver climbs in, so he is removed without any death effect or animation.
    driver->removed = driver->noDeathEffect = driver->noDieAnimate = driver->vanishOnDeath = true;
    machineReadyEnd();
    // Clearing these flags together turns the waiting, concealed machine into a normal unit that
    // counts and can march.
    machineReady = machineWaiting = concealed = notCounted = false;
    continueMarch();
}

// The ice, fire and missile attacks count up to a limit, while the gear and the grenade below
// count down.
bool VU5UnitLayer::isReadyToIceAttack() const {
    return iceAttackCount >= 1000;
}

bool VU5UnitLayer::isReadytoFireAttack() const {
    return fireAttackCount >= 1000;
}

bool VU5UnitLayer::isReadytoMissileAttack() const {
    return missileAttackCount >= 800;
}

bool VU5UnitLayer::isReadyToFlyGear() const {
    return hasRunDown(*this, flyGearCountdown);
}

bool VU5UnitLayer::isReadyToFireGrenade() const {
    return hasRunDown(*this, grenadeCountdown);
}

void VU5UnitLayer::iceMachineAnimate(VU5UnitLayer* target, float speed) {
    play(sound::MachineIce);
    spray(*this, *target, "iceMachine_effect", speed);
}

void VU5UnitLayer::fireMachineAnimate(VU5UnitLayer* target, float speed) {
    play(sound::MachineFire);
    spray(*this, *target, "fireMachine_effect", speed);
}

void VU5UnitLayer::grenadeThread() {
    // The fuse burns by the game speed on each call: 30 lasts 30 calls at speed 1, and the next
    // call sets off the blast.
    if (grenadeFuse > 0) {
        grenadeFuse -= gameSpeed();
        return;
    }
    unschedule(&VU5UnitLayer::grenadeThread);
    // If the target is gone there is no blast, but the grenade is still removed.
    if (grenadeTarget) {
        VU5Aoe* area = combat::addBlast(
            *battle(), *this, {grenadeTarget->getUnitCenter(), 150, getDemage(), damageKinds::Blast, hitEffects::Ring});
        area->blastKind = areaBlast::SilentBomb;
        VU5Ball& blast = *area->carriedBall;
        // The strike goes by a share of health, here 0.5, and skips defence and remit.
        blast.ignoresDefense = blast.ignoresRemit = blast.hpPercentStrike = true;
        blast.hpPercent = 0.5f;
    }
    removed = true;
}

// ---- Things that roll

void VU5UnitLayer::tramCarMove() {
    tramCarStarted = marching = true;
    // The cart runs down the right side, crosses to the left and leaves at the bottom, ending at y
    // -200, below the map.
    path = {{1050, 410}, {1050, 210}, {250, 210}, {250, -200}};
    pathIndex = 0;
    march();
    marchSet();
    battle()->tramcarStarted = false;
}

void VU5UnitLayer::tramCarBallThread() {
    if (cartBall)
        cartBall->image->setPosition(getPosition());
    // Stops following at y -80, before the path ends at -200, when the cart is already out of
    // sight below the map.
    if (getPositionY() <= -80)
        unschedule(&VU5UnitLayer::tramCarBallThread);
}

// Keeps the stone's ball, its hit centre and its effect on the stone while it rolls. The roll ends
// at a corner or off the map; then stone and ball are both marked as finished and the thread
// stops.
void VU5UnitLayer::rollStoneBallThread() {
    const Point centre = getUnitCenter();
    if (stoneBall) {
        stoneBall->hitCentre = centre;
        stoneBall->image->setPosition(centre);
        stoneBall->image->setLocalZOrder(getLocalZOrder());
        if (stoneBall->effectSprite)
            stoneBall->effectSprite->setPosition(centre + Point{0, 10 - image->getContentSize().height / 2});
    }
    if (isAtCorner(*this))
        stopActionsAndAnimation();
    else if (!isOffMap(*battle()->map, centre))
        return;
    removed = true;
    if (stoneBall)
        stoneBall->isOver = true;
    unschedule(&VU5UnitLayer::rollStoneBallThread);
}

void VU5UnitLayer::reProcessBuildAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::reProcessBuildThread, delay);
}

// Frees the cell the tower was moving to before marking the one it now stands on. If both are the
// same cell, the reverse order would leave it marked as empty under the tower.
void VU5UnitLayer::reProcessBuildThread() {
    stunned = false;
    idleAnimate();
    if (moveTargetField)
        moveTargetField->hasTower = false;
    moveTargetField = nullptr;
    currentField = getCurrentField();
    // Without a cell under it, the tower is awake again but isn't registered, and its learned
    // skills aren't processed.
    if (!currentField)
        return;
    currentField->hasTower = true;
    battle()->processTowerAdd(this, true);
    battle()->processLearnSkillAll(this);
}
