/*
 * Drives the multi-part world bosses. The chimera's parts are units of their own, placed at fixed
 * offsets from the unit they are linked to. Fenrir moves his hit boxes and his contact ball along
 * with him, and leaves fading shades behind while he dashes. The dash itself is an ordinary march
 * along a new path, marked by isDashing.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr float ShortestDash = 500;
constexpr int AfterimageTicks = 50;

constexpr struct {
    int type;
    Point offset;
} ChimeraParts[] = {
    {unit::ChimeraWing, {0, 40}},
    {unit::ChimeraDragon, {200, 175}},
    {unit::ChimeraGoat, {-195, 200}},
    {unit::ChimeraLion, {0, 80}},
};

/// Three boxes along Fenrir's back, the others by his legs.
Point hitBoxOffset(int index) {
    // Indices 0 to 2 give x of -100, 0 and 100 at height 50; indices 3 and 4 give -100 and 100 at
    // height -50.
    return index < 3 ? Point{100 * index - 100, 50} : Point{200 * index - 700, -50};
}

void leaveAfterimage(const VU5UnitLayer& fenrir) {
    // The shade hangs on the map node rather than on Fenrir, so it stays where he was. It takes
    // his current frame and therefore keeps his pose.
    Sprite* shade = attachNode(*fenrir.battle()->mapNode, make<Sprite>(fenrir.image->getSpriteFrame()),
                               fenrir.getPosition(), fenrir.getLocalZOrder() - 100, BottomAnchor);
    shade->setOpacity(150);
    shade->setFlippedX(fenrir.isFlipped());
    shade->setColor({44, 132, 232});
    shade->runAction(act::sequence(act::fadeOut(2 / fenrir.gameSpeed()), act::removeSelf()));
}

} // namespace

void VU5UnitLayer::worldBossUltraAnimate() {
    stopAnimate();
    // The loop carries the Idle tag, so whatever stops the idle animation by that tag ends this
    // one too.
    image->runAction(loopFrames(getImageName() + "_ultra", 4, 0.4f / gameSpeed())->setTag(unitTag::Idle));
}

// ---- The chimera

bool VU5UnitLayer::isChimeraHeadInUltra() const {
    return isType(unit::ChimeraDragon, unit::ChimeraGoat, unit::ChimeraLion) && headRestTime <= 0;
}

void VU5UnitLayer::chimeraHeadUltraBegin() {
    play(sound::ChimeraUltra);
    worldBossUltraAnimate();
    setShown(headUltraNode, true);
    headUltraOn = true;
}

void VU5UnitLayer::chimeraHeadUltraEnd() {
    setShown(headUltraNode, false);
    headUltraOn = false;
}

void VU5UnitLayer::chimeraAttackAnimate(float speed) {
    for (VU5UnitLayer* head : parts) {
        head->headAttacking = true;
        head->attackAnimate(speed);
    }
}

// Called on a part, not on the body. A part without linkedUnit, or of a type missing from
// ChimeraParts, stays where it is.
void VU5UnitLayer::ResetChimeraPosition() {
    for (const auto& [type, offset] : ChimeraParts) {
        if (linkedUnit && isType(type))
            setPosition(linkedUnit->getPosition() + offset);
    }
}

bool VU5UnitLayer::isReadyToDragonCurse() const {
    return isDue(*this, curseCount, curseLimit);
}

bool VU5UnitLayer::isReadyToDragonRing() const {
    return isDue(*this, ringCount, ringLimit);
}

bool VU5UnitLayer::isReadyToSnakeSleep() const {
    // The threshold is drawn anew at each call. Below 1000 the answer is no, from 2000 on it is
    // yes, and in between the chance grows with the count.
    return !cantAction() && snakeSleepCount >= randomSource().between(1000, 2000);
}

bool VU5UnitLayer::isReadyToChimeraInvincible() const {
    return isDue(*this, invincibleCount, invincibleLimit);
}

// ---- Fenrir

void VU5UnitLayer::fenrirThread() {
    if (!battle() || !isType(unit::Fenrir))
        return;
    if (isDashing && afterimageCount >= AfterimageTicks) {
        afterimageCount = 0;
        leaveAfterimage(*this);
    } else if (isDashing) {
        // Counting by battle speed keeps the shades in step with the game: at speed 1 it takes 50
        // calls to reach the limit, at speed 2 it takes 25.
        afterimageCount += battle()->speed;
    }
    int index = 0;
    // The boxes are placed on every call, dashing or not, and their order in parts decides which
    // offset they get.
    for (VU5UnitLayer* box : parts)
        box->setPosition(getCenter() + hitBoxOffset(index++));
}

void VU5UnitLayer::fenrirBallThread() {
    if (!contactBall)
        return;
    contactBall->hitCentre = getUnitCenter();
    contactBall->image->setPosition(getUnitCenter());
}

void VU5UnitLayer::fenrirDashToRandField() {
    const VU5Field* here = getCurrentField();
    if (!here)
        return;
    // Goals are buildable cells at least 500 away, so a dash always covers some distance. If there
    // is none, the method leaves before it has changed anything.
    const FieldList far = battle()->fields.filter(
        [this](VU5Field* cell) { return cell->canBuild && cell->getCenter().distance(getPosition()) >= ShortestDash; });
    VU5Field* goal = far.random();
    if (!goal)
        return;
    play(sound::FenrirDash);
    isDashing = true;
    if (contactBall)
        contactBall->shareField = goal;
    // The old route is dropped and pathIndex goes back to 0, so the march follows the new route
    // from its beginning.
    path.clear();
    battle()->processMonsterPath(GridPath{here->getGridPos(), goal->getGridPos()}, this, true);
    pathIndex = 0;
    continueMarch();
}
