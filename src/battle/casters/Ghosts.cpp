/*
 * Raises, shows and removes the ghosts that stand on cells for a caster. addGhosts picks the cells
 * by the caster's type and builds one ghost on each; a ghost army is built cell by cell by the
 * caller. A ghost points back to its master, and the caster's ghosts list is what the mass
 * operations walk. Removal frees the cell and may feed the master's kill bonus before the link is
 * cut.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

// The damage is fixed when the ghost is raised: a caster with 200 and a ghostRate of 0.5 leaves it
// 100, whatever happens to the caster later.
VU5UnitLayer* raiseGhost(VU5BattleLayer& battle, VU5UnitLayer* caster, VU5Field* cell) {
    VU5UnitLayer* ghost = raisePhantom(battle, caster, cell);
    ghost->initAttach();
    ghost->master = caster;
    ghost->inheritedDemage = caster->getDemage() * caster->ghostRate;
    return ghost;
}

bool isVacant(const VU5Field* cell) {
    return !cell->hasTower && !cell->hasGhost;
}

// A Ninja gets the open cells among its four neighbours and needs a currentField, which addGhosts
// checks. A Shadower in auto fight takes the vacant front cells without regard to canBuild;
// otherwise it takes open cells within its attack range. Other types get an empty list.
FieldList cellsToHaunt(const VU5BattleLayer& battle, const VU5UnitLayer& caster) {
    const auto isOpen = [](const VU5Field* cell) { return isVacant(cell) && cell->canBuild; };
    if (caster.isType(unit::Ninja)) {
        const auto [col, row] = caster.currentField->getGridPos();
        return battle.getFields({{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}}).filter(isOpen);
    }
    if (!caster.isType(unit::Shadower))
        return {};
    if (battle.isAutoFight())
        return battle.getBattleData(caster.side)->frontFieldList.filter(isVacant);
    return battle.fields.filter([&](const VU5Field* cell) {
        return isOpen(cell) && cell->getCenter().distance(caster.getUnitCenter()) <= caster.getAttackRange();
    });
}

} // namespace

void VU5BattleLayer::buildGhost(VU5Field* cell, VU5UnitLayer* caster) {
    VU5UnitLayer* ghost = raiseGhost(*this, caster, cell);
    ghost->invulnerable = true;
    ghost->equipEffectFlags[equipEffect::ShadowArt] = caster->effectOn(equipEffect::ShadowArt);
}

void VU5BattleLayer::buildGhostArmy(VU5Field* cell, VU5UnitLayer* caster, int damage) {
    VU5UnitLayer* ghost = raiseGhost(*this, caster, cell);
    ghost->isGhostSoldier = true;
    ghost->soldierDemage = damage;
}

void VU5BattleLayer::addGhosts(VU5UnitLayer* caster) {
    if (!caster->currentField)
        return;
    for (VU5Field* cell : cellsToHaunt(*this, *caster))
        buildGhost(cell, caster);
}

void VU5BattleLayer::showAllGhosts() {
    for (VU5UnitLayer* caster : ownSide->units) {
        if (!caster->isType(unit::Ninja, unit::Shadower))
            continue;
        for (VU5UnitLayer* ghost : caster->ghosts)
            ghost->setVisible(true);
    }
}

void VU5BattleLayer::removeGhost(VU5UnitLayer* ghost) {
    VU5Field* cell = ghost->currentField;
    // A ghost without a cell is left as it is, with no bonus and no release.
    if (!cell)
        return;
    // Must run while the master link still stands. Half the ghost's damage is added and the
    // fraction is cut off: a bonus of 10 and a ghost of 25 give 22.
    if (VU5UnitLayer* master = ghost->master; master && master->hasGift(unit::Shadower, 4))
        master->ghostKillBonus = static_cast<int>(master->ghostKillBonus + 0.5f * ghost->getDemage());
    cell->hasGhost = false;
    clearDataWhenDie(ghost);
    ghost->master = nullptr;
    safeRelease(ghost);
}

void VU5BattleLayer::removeGhosts(VU5UnitLayer* caster) {
    for (VU5UnitLayer* ghost : caster->ghosts)
        removeGhost(ghost);
    // The list is emptied in one go, because removeGhost itself does not take the ghost out of it.
    caster->ghosts.clear();
}

void VU5BattleLayer::clearGhost(VU5UnitLayer* ghost) {
    if (!ghost)
        return;
    ghostEndSmoke(ghost->getUnitCenter(), mapOrder::Effect);
    removeGhost(ghost);
}

// Each blast is set up on the spot where a ghost stands, so the ghosts must be removed only after
// the loop. The side is set by hand, since the area is made without a caster.
void VU5BattleLayer::removeBombGhosts(VU5UnitLayer* caster) {
    for (VU5UnitLayer* ghost : caster->ghosts) {
        VU5Aoe* blast = fireAoeOnPosition(nullptr, areaMode::Everyone, ghost->getUnitCenter());
        blast->radius = 180;
        blast->carriedBall->isOwn = caster->side;
        blast->carriedBall->damage = static_cast<int>(caster->bombGhostDamage);
        explodeEffect(blast->centre, false);
    }
    removeGhosts(caster);
}
