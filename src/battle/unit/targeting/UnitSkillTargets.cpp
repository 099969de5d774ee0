/*
 * Picks whom a skill acts on: patients to heal, clean or repair, enemies for missiles and steals,
 * and the direction or cell for charges and tides. Most methods build a test and hand it to a
 * shared search that takes the first, the lowest or a random match, so list order often settles
 * the choice. Healing and cleaning of friends can first fail on a roll of losesTarget. The charge
 * methods count enemies per direction and let busiest choose among the counts.
 */
#include "battle/unit/targeting/Choosing.h"

namespace {

/// Rolls whether a confused healer loses sight of its patient, and shows it if so.
bool losesTarget(VU5UnitLayer& healer) {
    // The chance is a fraction that becomes a whole percentage, so 0.25 rolls against 25. Nothing
    // is rolled when the chance is 0 or less.
    if (healer.lostTargetChance <= 0 || !VU5Dice::dice100(static_cast<int>(healer.lostTargetChance * 100)))
        return false;
    healer.showLostTargetEffect();
    return true;
}

// Draws without putting back, so a unit listed once is drawn at most once. The pool is a copy and
// the caller's list stays whole. The empty check keeps the dice from being asked for a number
// below 0.
UnitList drawFrom(UnitList pool, int count) {
    UnitList drawn;
    while (drawn.size() < count && !pool.empty())
        drawn.add(pool.removeAt(VU5Dice::below(pool.size())));
    return drawn;
}

/// The monster that the player has picked if it passes the test, or else the first candidate that does.
template <typename Test>
VU5UnitLayer* chosenOrFirst(const VU5UnitLayer& attacker, const UnitList& candidates, Test passes) {
    VU5UnitLayer* chosen = attacker.battle() ? attacker.battle()->chosenMonster.get() : nullptr;
    // The player's pick need not be among the candidates; it only has to be on the other side and
    // pass the test.
    return chosen && chosen->side != attacker.side && passes(chosen) ? chosen : candidates.findIf(passes);
}

/// The place of the first highest count; -1 when all are 0.
int busiest(std::span<const int> counts) {
    // max_element gives the first of equal counts, so a lower index wins a tie. The span must not
    // be empty, since the result is read at once.
    const auto highest = std::ranges::max_element(counts);
    return *highest > 0 ? static_cast<int>(highest - counts.begin()) : -1;
}

int rowOf(const VU5UnitLayer& unit) {
    return unit.currentField ? unit.currentField->row : static_cast<int>(unit.getUnitCenter().y / CellSize);
}

} // namespace

VU5UnitLayer* VU5UnitLayer::getHealTarget() {
    UnitList near;
    for (const GridPos offset : getHealGrids()) {
        if (const VU5Field* cell = getFieldBeside(offset); cell && cell->hasTower)
            near.add(cell->tower);
    }
    // The ceiling of 1 leaves out unhurt units, because a share of exactly 1 is not below it.
    return lowestOf(
        near, 1, [this](auto* other) { return other->side == side && !other->isMachine(); }, hpShareOf);
}

UnitList VU5UnitLayer::getHealTargets(int count) {
    UnitList patients;
    // One roll decides for the whole group, not one per patient.
    if (losesTarget(*this))
        return patients;
    // Holds `patients` by reference, so each pass skips those already picked. With health rates
    // 0.9, 0.3 and 0.6 and a count of 2, the picks are 0.3 and then 0.6.
    const auto waiting = [&](const VU5UnitLayer* other) {
        return !other->isMachine() && !patients.contains(other) && other->canBeHealed() && !isFreshConvert(*other) &&
               isInRange(other, actionMode::Heal);
    };
    for (int pass = 0; pass < count; ++pass)
        patients.add(lowestOf(friends(), 1, waiting, [](auto* other) { return other->getHealthRate(); }));
    return patients;
}

// While the unit's own armour is between 0 and its maximum, the first friend within 80 will do.
// Otherwise that friend must be a damaged machine. The maximum is cut to a whole number, so 100 of
// 100.6 does not count as damaged.
VU5UnitLayer* VU5UnitLayer::getRepairTarget() {
    const bool ownArmourDented = armour > 0 && armour < getApMax();
    return friends().findIf([&](const VU5UnitLayer* other) {
        return other->getPosition().distance(getPosition()) <= 80 &&
               (ownArmourDented || (other->isMachine() && other->hp < static_cast<int>(other->getHpMax())));
    });
}

VU5UnitLayer* VU5UnitLayer::getCleanTarget() {
    if (losesTarget(*this))
        return nullptr;
    return friends().findIf([this](const VU5UnitLayer* other) {
        return !other->isDead() && !other->isMonster && other->canBeCleaned() && isInRange(other, actionMode::Heal);
    });
}

VU5UnitLayer* VU5UnitLayer::getRebornTarget() const {
    return friends().findIf([](const VU5UnitLayer* other) { return other->tired; });
}

VU5UnitLayer* VU5UnitLayer::getAvatarTarget() const {
    return ghosts.filter([](const VU5UnitLayer* ghost) { return !ghost->isAvatar; }).random();
}

UnitList VU5UnitLayer::getMindControlFriends(const UnitList& candidates, int count) const {
    const UnitList thralls = candidates.filter([](auto* other) { return !other->isMonster && other->mindControlled; });
    // When the count covers everyone, the list comes back in its own order and no dice are rolled.
    return count >= thralls.size() ? thralls : drawFrom(thralls, count);
}

// Neither range nor isDisregard matters here, only remaining hp.
UnitList VU5UnitLayer::getMissileTargets(int count) const {
    return drawFrom(enemies().filter([](const VU5UnitLayer* other) { return other->hp > 0; }), count);
}

VU5UnitLayer* VU5UnitLayer::getGrenadeTarget() const {
    return enemies().filter([](auto* other) { return !other->grenaded && !other->isInvalidUnit(); }).random();
}

UnitList VU5UnitLayer::getLightAllTargets(const UnitList& candidates) {
    const auto open = openTo(*this, actionMode::Ranged);
    return candidates.filter([&](auto* other) { return open(other) && hpShareOf(other) < lightThreshold; });
}

UnitList VU5UnitLayer::getLightAll2Targets(const UnitList& candidates) {
    return firstOf(candidates, hasGift(unit::SoulMage, 3) ? 6 : 5, openTo(*this, actionMode::Ranged));
}

VU5UnitLayer* VU5UnitLayer::getTargetNoSlow(const UnitList& candidates) {
    const auto open = openTo(*this, actionMode::Ranged);
    return chosenOrFirst(*this, candidates, [&](auto* other) { return !other->isSlow() && open(other); });
}

VU5UnitLayer* VU5UnitLayer::getTargetNoSteal(const UnitList& candidates) {
    const auto open = openTo(*this, actionMode::Steal);
    return chosenOrFirst(*this, candidates, [&](auto* other) { return other->canBeStolen() && open(other); });
}

// Counts by range alone, so units that isDisregard would rule out are included. getRangeEnemys
// leaves them out and uses realActionMode() instead.
int VU5UnitLayer::getKillStrikeEnermys() {
    return enemies().countIf([this, mode = actionMode()](auto* other) { return isInRange(other, mode); });
}

int VU5UnitLayer::getRangeEnemys() const {
    return enemies().countIf(openTo(*this, realActionMode()));
}

// The order of getTideGrids decides: the first cell that would catch at least one attackable
// candidate is returned, not the one that would catch the most.
VU5Field* VU5UnitLayer::gettargetField(const UnitList& candidates) const {
    if (!battle())
        return nullptr;
    return battle()->getTideGrids().findIf([&](const VU5Field* cell) {
        return candidates.findIf([cell](auto* other) { return !other->isDisregard() && wadesIn(*cell, *other); });
    });
}

VU5UnitLayer* VU5UnitLayer::getCrashTarget(const UnitList& candidates) const {
    const Rect row = Rect::around(getUnitCenter(), {260, 100});
    const Rect column = Rect::around(getUnitCenter(), {100, 260});
    const bool bothWays = hasGift(unit::Hammerman, 6);
    return candidates.findIf([&](const VU5UnitLayer* other) {
        const Point centre = other->getUnitCenter();
        return !other->isDisregard() && (row.contains(centre) || (bothWays && column.contains(centre)));
    });
}

// Numbers six directions to match the table in getChargeDirection: the band is 0 for the unit's
// own row, 1 above and 2 below, doubled, plus 1 for the right. A point above and to the right
// gives 1 * 2 + 1 = 3, which is {1, 1}. Points on the row's edges belong to the row, and a point
// level with the centre in x counts as left.
int VU5UnitLayer::getChargeTargetIndex(Point point) const {
    const int bottom = rowOf(*this) * CellSize;
    const int band = point.y > bottom + CellSize ? 1 : point.y < bottom ? 2 : 0;
    return band * 2 + (point.x <= getUnitCenter().x ? 0 : 1);
}

Point VU5UnitLayer::getChargeDirection(const UnitList& candidates, int mode) {
    static constexpr Point directions[] = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    std::array<int, std::size(directions)> counts{};
    for (const VU5UnitLayer* other : candidates) {
        if (openTo(*this, mode)(other))
            ++counts[getChargeTargetIndex(other->getUnitCenter())];
    }
    // On a tie, straight beats slanting and left beats right. With no target in range the result
    // is the zero point.
    const int best = busiest(counts);
    return best >= 0 ? directions[best] : Point{};
}

Point VU5UnitLayer::getChargeDirectionPvp(const UnitList& candidates) const {
    constexpr int Reach = 2;
    std::array<int, 2 * Reach + 1> counts{};
    for (const VU5UnitLayer* other : candidates) {
        const VU5Field* cell = other->getCurrentField();
        // Slot 2 is the unit's own row. Enemies mostly one row up fill slot 3, which becomes a y
        // of 1 once Reach is taken off again. The x part depends only on the facing.
        if (cell && !other->isDead() && !other->isGhostOrCopy() && std::abs(cell->row - rowOf(*this)) <= Reach)
            ++counts[cell->row - rowOf(*this) + Reach];
    }
    return {facesLeft ? -1 : 1, busiest(counts) - Reach};
}

float VU5UnitLayer::getChargetDistance() const {
    const float distance = (isType(unit::HolyKnight) ? 600 : 450) + (global().damageTest == 2 ? 300 : 0);
    // The bonus applies to the whole sum, so 450 becomes 486 and 600 becomes 648.
    return ownData() && ownData()->gift61L8 ? distance * 1.08f : distance;
}

float VU5UnitLayer::getChargeCount() const {
    return getCharge() + getChargetDistance();
}

// A unit can be pushed back if the cell behind it exists and is free, or if it is occupied but the
// next one exists and is free. A unit facing left in column 4 looks at columns 5 and 6.
bool VU5UnitLayer::canBeCrashInPvP() const {
    const int back = facesLeft ? 1 : -1;
    const VU5Field* behind = getFieldBeside({back, 0});
    const VU5Field* further = getFieldBeside({2 * back, 0});
    return behind && (!behind->hasTower || (further && !further->hasTower));
}

VU5Field* VU5UnitLayer::getCrashPointInPvp(bool forward) const {
    // Forward means the next column to the right, whichever way the unit faces.
    return getFieldBeside({forward ? 1 : -1, 0});
}
