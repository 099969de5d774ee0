/*
 * Creates and removes ghost copies of units, and keeps up the links that join one unit to another.
 * Ghosts come from several paths: a single copy beside its maker, ghosts built on cells of both
 * fronts, a block of soldiers, or a shadow clone on a chosen cell. Stamp and soul links are stored
 * at both ends, so they must be set and cleared through the paired methods here. The line drawing
 * methods read the master and soul links to place their sprites, and the last two methods handle a
 * unit being sucked towards a point.
 */
#include "battle/unit/kinds/Kinds.h"

#include <algorithm>

using namespace kinds;

namespace {

constexpr int GhostOpacity = 180;

void hideLike(VU5UnitLayer& ghost, const VU5UnitLayer& maker) {
    ghost.sneaking = true;
    ghost.image->setFlippedX(maker.isFlipped());
    // An opacity of 180 out of 255 leaves the ghost about 70% solid.
    ghost.image->setOpacity(GhostOpacity);
}

/// Where a line meets the unit it leads to.
Point waistOf(const VU5UnitLayer& unit) {
    return unit.getPosition() + ahead(unit.isFlipped(), {5, unit.getBoundingBox().size.height / 3});
}

/// Stretches a line from a point on its source to another unit. Automatic fights show no lines.
void stretch(Sprite& line, const VU5UnitLayer& source, Point offset, const VU5UnitLayer& goal) {
    const Point from = source.getPosition() + offset;
    const Point to = waistOf(goal);
    // A goal lower on the screen puts the line one layer in front of its source, any other goal
    // one layer behind.
    line.setLocalZOrder(source.getLocalZOrder() + (to.y < from.y ? 1 : -1));
    line.setPosition(from);
    // The picture is stretched to span the gap: 400 pixels wide over a distance of 200 gives a
    // scale of 0.5. Below 0.15, here under 60 pixels, the line is hidden.
    line.setScaleX(from.distance(to) / line.getContentSize().width);
    line.setRotation(heading(from, to));
    line.setVisible(line.getScaleX() >= 0.15f && !goal.battle()->isAutoFight());
}

} // namespace

void VU5UnitLayer::ghostBegin() {
    // Any earlier ghost is taken down first, so a repeated call replaces the ghost instead of
    // adding another.
    if (ghostsShown)
        ghostEnd();
    VU5UnitLayer* ghost = create(getType(), level, power, side, isMonster);
    ghost->currentField = currentField;
    ghost->phantom = ghost->stationary = true;
    ghost->setPosition(getPosition() - Point{30, 0});
    ghost->idleAnimate();
    hideLike(*ghost, *this);
    battle()->enlist(ghost, VU5BattleLayer::calZorder(ghost->getPosition()));
    ghost->initSkill();
    battle()->ghostBeginSmoke(ghost->getPosition(), ghost->getLocalZOrder() + 2);
    ghosts.add(ghost);
    ghostsShown = true;
}

// Covers the front cells of both sides, skipping those that already hold a ghost or a tower.
void VU5UnitLayer::realGhostBegin() {
    for (bool whose : {OwnSide, EnemySide}) {
        for (VU5Field* cell : battle()->getBattleData(whose)->frontFieldList) {
            if (!cell->hasGhost && !cell->hasTower)
                battle()->buildGhost(cell, this);
        }
    }
}

void VU5UnitLayer::armyGhostBegin() {
    const VU5Skill* army = getSkill(skill::ShadowArmy);
    const int strength = army ? army->getNumber1() : 10;
    // The skill's second number counts in tens: 8 gives a life of 80, the same as the fallback
    // without the skill.
    const int life = army ? army->getNumber2() * 10 : 80;
    // The soldiers fill two columns, 1 and 2 for the own side or 9 and 10 for the enemy, in rows 2
    // to 4.
    const int firstColumn = side == OwnSide ? 1 : 9;
    for (VU5Field* cell : battle()->fields) {
        if (!isBetween(cell->col, firstColumn, firstColumn + 1) || !isBetween(cell->row, 2, 4))
            continue;
        // An old ghost is cleared before the new soldier is built on its cell.
        if (cell->hasGhost && cell->tower)
            battle()->clearGhost(cell->tower);
        battle()->buildGhostArmy(cell, this, strength);
        // The cell may hold some other tower after the call, so life is set only on a ghost
        // soldier.
        if (cell->tower && cell->tower->isGhostSoldier)
            cell->tower->ghostLife = life;
    }
}

void VU5UnitLayer::createGhost(VU5Field* cell) {
    VU5UnitLayer* ghost = battle()->buildTower(unit::Shadower, cell, &battle()->getFriendArray(side));
    if (!ghost)
        return;
    ghost->shadowClone = true;
    hideLike(*ghost, *this);
    ghost->reset();
    ghost->updateProgress();
    // The clone hides for a shorter time than its maker: 100 becomes 40.
    ghost->sneakTime = getSneakTime() / 2.5f;
    battle()->ghostBeginSmoke(ghost->getPosition(), ghost->getLocalZOrder() + 1);
}

void VU5UnitLayer::ghostEnd() {
    // Smoke is placed before each ghost is taken down, while its position can still be read. The
    // list is cleared only after the loop that walks it.
    for (VU5UnitLayer* ghost : ghosts) {
        battle()->ghostEndSmoke(ghost->getUnitCenter(), mapOrder::Effect);
        battle()->unBuildTower(ghost);
    }
    ghostsShown = false;
    ghosts.clear();
}

bool VU5UnitLayer::cantAvatar(int type) {
    return isOneOf(type, unit::Guard, unit::Trainer, unit::Sniper, unit::Conjurer, unit::Necromancer, unit::Shadower,
                   unit::Bard, unit::DemonCircle);
}

// A unit stamps one target at a time. The old target drops this unit from its stampList before the
// new one takes it in; passing null only clears the link.
void VU5UnitLayer::setStampTarget(VU5UnitLayer* target) {
    if (stampTarget.get() == target)
        return;
    cleanStampTarget();
    stampTarget = target;
    if (target)
        target->stampList.addOnce(this);
}

void VU5UnitLayer::cleanStampTarget() {
    if (stampTarget)
        stampTarget->stampList.remove(this);
    stampTarget = nullptr;
}

bool VU5UnitLayer::isReadyToFinishAim() const {
    return !isFrozenInSpace(*this) && aimCount >= aimLimit;
}

bool VU5UnitLayer::hasAlreadyChange(int changeId) const {
    return std::ranges::find(changes, changeId) != changes.end();
}

// Links both ends, so partner must not be null. The line runs for 150, and the cooldown of 400 is
// set only when soulLineEnd() closes it.
void VU5UnitLayer::soulLineBegin(VU5UnitLayer* partner) {
    soulPartner = partner;
    soulLineCooldown = 0;
    soulLineTime = 150;
    soulLinked = true;
    partner->soulSource = this;
    partner->soulTarget = true;
}

void VU5UnitLayer::soulLineEnd() {
    soulLineTime = 0;
    soulLineCooldown = 400;
    soulLinked = false;
    // The partner's side is cleared while soulPartner still points to it. With no partner left,
    // only this unit's own state is reset.
    if (soulPartner) {
        soulPartner->soulSource = nullptr;
        soulPartner->soulTarget = false;
    }
    soulPartner = nullptr;
}

void VU5UnitLayer::drawGreenLine() {
    if (greenLine && master)
        stretch(*greenLine, *master, {0, master->getUnitHeight() + 15}, *this);
}

void VU5UnitLayer::drawPurpleLine() {
    if (purpleLine && soulPartner)
        stretch(*purpleLine, *this, ahead(isFlipped(), {30, getUnitHeight() / 2}), *soulPartner);
}

void VU5UnitLayer::clearPurpleLine() {
    discard(purpleLine);
}

void VU5UnitLayer::sorbBegin(Point point) {
    constexpr float PixelsPerSecond = 40;
    // Only small units that can move can be pulled, and a unit already being sucked ignores
    // further pulls until sorbEnd().
    if (sucked || stationary || immuneCrash || getBodySize() != bodySize::Small)
        return;
    sucked = true;
    suctionPoint = point;
    stand();
    // The unit looks away from the pull: it faces far left when the point is to its right, and far
    // right otherwise.
    face({point.x >= getPositionX() ? -20 : 2000, getPositionY()});
    // Dividing distance by speed keeps the pull even: 100 pixels take 2.5 seconds at game speed 1.
    runAction(act::moveTo(getPosition().distance(point) / PixelsPerSecond / gameSpeed(), point));
}

void VU5UnitLayer::sorbEnd() {
    stand();
    continueMarch();
    sucked = false;
}
