/*
 * Spawns offspring for a unit and runs the timers, healing and routes of several monster kinds.
 * Children take over their parent's route and split counts, so they carry on from where it stands.
 * The slime king's heal redirects the small slimes towards him, and a check that runs on the slime
 * itself feeds it to him on contact. The readiness tests change nothing, so drawing a new waiting
 * time after an action is a separate call.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

// Does nothing unless child and parent share a type, so a brood of another kind keeps its own size
// and counts. A yellow slime shrinks by 5% per generation: from scale 1 the child gets 0.95 and
// the grandchild 0.9025.
void inheritSplits(VU5UnitLayer& child, const VU5UnitLayer& parent) {
    if (child.getType() != parent.getType())
        return;
    if (child.isType(unit::SlimeYellow)) {
        child.image->setScale(parent.image->getScale() * 0.95f);
        child.splitsLeft = parent.splitsLeft;
    } else if (child.isType(unit::SlimeKingYellow)) {
        child.image->setScale(parent.image->getScale());
        // A child king keeps the parent's size but starts without big splits.
        child.bigSplitsLeft = 0;
    }
}

/// Sends every small slime off the map in the king's row, by way of the king or straight.
void directSlimes(const VU5UnitLayer& king, bool toKing) {
    const Point exit{king.battle()->map->mapWidth + 20, king.getPositionY()};
    for (VU5UnitLayer* slime : king.friends()) {
        if (!slime->isType(unit::Slime))
            continue;
        slime->stand();
        slime->path = {slime->getPosition(), exit};
        if (toKing) {
            slime->slimeGathering = true;
            // The king goes in between start and exit, giving {slime, king, exit}; without this
            // step the slime walks straight from its place to the exit.
            slime->path.insert(slime->path.begin() + 1, king.getPosition());
        }
        // The path has just been replaced, so an index left from the old one would point at the
        // wrong stop.
        slime->pathIndex = 0;
        slime->marching = true;
        slime->reachPoint = exit;
        slime->continueMarch();
    }
}

// During the heal a slime must come within 15 of the king's position, so it walks right up to him.
// Otherwise its centre has to lie in a box 116 wide and 108 high that stands on his position.
bool touchesKing(const VU5UnitLayer& slime, const VU5UnitLayer& king) {
    if (king.slimeHealing)
        return slime.getPosition().distance(king.getPosition()) <= 15;
    return Rect{king.getPosition() - Point{58, 0}, {116, 108}}.contains(slime.getUnitCenter());
}

} // namespace

// Puts one child per point into the battle at the parent's position. Each gets the parent's path
// and index, slides to its own point in 0.3 seconds at normal speed, and resumes the march from
// there.
void VU5UnitLayer::createBirth(const std::vector<Point>& points, int type, int childPower) {
    for (Point point : points) {
        VU5UnitLayer* child = create(type, level, childPower, side, isMonster);
        child->setPosition(getPosition());
        child->image->setFlippedX(isFlipped());
        battle()->enlist(child, getLocalZOrder());
        child->logicThreadStart();
        child->marching = true;
        child->path = path;
        child->pathIndex = pathIndex;
        inheritSplits(*child, *this);
        child->runAction(act::sequence(act::moveTo(0.3f / gameSpeed(), point), [child] { child->continueMarch(); }));
    }
}

// ---- Spiders

void VU5UnitLayer::initSpiderBirthCount() {
    spiderBirthTime = randomSource().between(2500, 3500);
}

void VU5UnitLayer::resetSpiderHatchCount() {
    spiderHatchTime = randomSource().between(3000, 4500);
}

bool VU5UnitLayer::isReadyToSpiderBirth() const {
    return hasRunDown(*this, spiderBirthTime);
}

bool VU5UnitLayer::isReadyToHatch() const {
    return hasRunDown(*this, spiderHatchTime);
}

void VU5UnitLayer::setQueenEffectVisible(bool shown) {
    setShown(queenSprite, shown);
    if (queenSprite && shown)
        queenSprite->setPosition(bodyMiddle(*this) + ahead(isFlipped(), {45, 45}));
}

void VU5UnitLayer::queenEffectAnimate() {
    if (!queenSprite || model.attackFrames <= 0)
        return;
    const float seconds = getAttackTime() / gameSpeed();
    const float lift = 2 * seconds / model.attackFrames;
    queenSprite->runAction(act::sequence(act::moveBy(lift, ahead(isFlipped(), {-25, 35})), act::hide(),
                                         act::delay(seconds - lift), [this] { setQueenEffectVisible(true); }));
}

// ---- The slime king

bool VU5UnitLayer::isReadyToSlimeHeal() const {
    return slimeHealCharges > 0 && slimeHealCount >= 2000;
}

void VU5UnitLayer::slimeHealBegin() {
    slimeHealTime = 1000;
    // The charge is spent at the start, so a heal that is cut short still uses it up.
    --slimeHealCharges;
    invulnerable = slimeHealing = true;
    stand();
    playOnBody(*this, playFrames("slimeKing_invincible", 9, 0.4f));
    directSlimes(*this, true);
}

void VU5UnitLayer::slimeHealEnd() {
    invulnerable = slimeHealing = false;
    continueMarch();
    // Rebuilds the slimes' paths from where they now stand, this time without the stop at the
    // king.
    directSlimes(*this, false);
}

// Runs on the slime, not on the king. Contact heals the king by 5% of his maximum, rounded down:
// 1990 gives 99.
void VU5UnitLayer::forSlimeKingThread() {
    VU5UnitLayer* king =
        friends().findIf([](VU5UnitLayer* other) { return other->isType(unit::SlimeKing) && !other->isDead(); });
    if (!king || isDead() || !touchesKing(*this, *king))
        return;
    king->healed(static_cast<int>(king->getHpMax() * 0.05f));
    battle()->smallHealEffect(king->getUnitCenter());
    king->updateProgress();
    // Marking the slime as removed and stopping its check keeps one slime from healing the king
    // twice.
    removed = true;
    unschedule(&VU5UnitLayer::forSlimeKingThread);
}

// ---- Watchers

void VU5UnitLayer::resetMonsterCharkramCount() {
    chakramTime = randomSource().between(1000, 1700);
}

bool VU5UnitLayer::isReadyToMonsterCharkram() const {
    return hasRunDown(*this, chakramTime);
}

void VU5UnitLayer::resetBindControlCount() {
    bindTime = randomSource().between(130, 300);
}

bool VU5UnitLayer::isReadyToBindControl() const {
    return hasRunDown(*this, bindTime);
}

UnitList VU5UnitLayer::getWatcherGuardTauntTargets(const UnitList& candidates, int count) {
    UnitList open = candidates.filter([this](VU5UnitLayer* other) {
        return !other->immuneTaunt && !other->isDisregard() && other->canBeTaunted() && !other->isFrozen() &&
               !other->taunters.contains(this) && !other->tired && !other->taunted &&
               centreDistance(this, other) <= getTauntRange();
    });
    // When at least as many targets are asked for as qualify, all of them are returned and no draw
    // takes place.
    return count >= open.size() ? open : drawFrom(open, count);
}

// Builds a straight two-point route from the road's last cell. An exit at column 11 or beyond
// gives a crossing along a random row: with exit {11, 3} and row 2 drawn, the route is {-1, 2} to
// {11, 2}. Exits past the top or bottom give a random column instead. An empty road or any other
// exit yields two equal points at {0, 0}.
GridPath VU5UnitLayer::getSneakMasterPath() const {
    const GridPath& road = battle()->map->path;
    const GridPos exit = road.empty() ? GridPos{0, 0} : road.back();
    if (exit.col >= 11) {
        const int row = randomSource().between(1, 4);
        return {{-1, row}, {exit.col, row}};
    }
    const int col = randomSource().between(1, 9);
    if (exit.row >= 6)
        return {{col, -1}, {col, exit.row}};
    if (exit.row < 0)
        return {{col, 6}, {col, exit.row}};
    return {{0, 0}, {0, 0}};
}
