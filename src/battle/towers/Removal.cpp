/*
 * Takes units off the battlefield and undoes what they gave their side; it also settles units that
 * are knocked out but keep their cell, and pairs of chosen mask dancers. The unBuildTower variants
 * and clearDevices meet in takeOut, which leaves the unit list, runs processTowerReduce and then
 * frees the cell. processTowerReduce reads the unit's type, job and cell as they were in play, so
 * it has to run before any of them changes. For a maker of devices or an owner of pets it leads
 * back to takeOut, once for each dependent.
 */
#include "battle/towers/TowerRules.h"
#include "model/item/VU5ItemInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/data/Lookup.h"

namespace {

// The reduction runs before the cell is cleared because leaveSideLists checks that the cell still
// names this tower. In the reverse order a uniting tower would stay in its connected group.
void takeOut(VU5BattleLayer& battle, VU5UnitLayer* unit) {
    unit->stopAllActions();
    if (!battle.ownSide->units.remove(unit))
        battle.enemySide->units.remove(unit);
    battle.processTowerReduce(unit, false);
    // The cell may name another tower by now, so it is freed only while it still points to this
    // unit.
    if (VU5Field* cell = unit->currentField; cell && cell->tower == unit) {
        cell->hasTower = false;
        cell->tower = nullptr;
    }
    battle.clearDataWhenDie(unit);
    battle.safeRelease(unit);
}

/// The fighters that a craftsman was joined to lose the strength he lent them.
void weakenGroupOf(const VU5UnitLayer& craftsman) {
    const FieldList* group = craftsman.ownData()->getConnects(craftsman.currentField);
    if (!group || group->size() < 2)
        return;
    for (const VU5Field* member : *group) {
        // A factor of 4 becomes 2 and, when another craftsman leaves, 1, where the halving stops.
        if (member->tower && member->tower->connectFactor > 1)
            member->tower->connectFactor /= 2;
    }
}

// The group is weakened first, since weakenGroupOf looks it up through the cell that
// removeFromConnects then takes out.
void leaveSideLists(VU5UnitLayer& tower, VU5BattleData& side) {
    if (tower.hasGift(unit::DwarfCreater, 2) && tower.currentField)
        weakenGroupOf(tower);
    if (tower.isUnite() && tower.currentField && tower.currentField->tower == &tower)
        side.removeFromConnects(tower.currentField);
    side.soulSorbers.remove(&tower);
    side.craftsMen.remove(&tower);
}

// Pets go through the whole removal themselves, so their counts and cells are released too. The
// list is emptied after the loop, and a second call finds nothing to do.
void dismissPets(VU5BattleLayer& battle, VU5UnitLayer& owner) {
    for (VU5UnitLayer* pet : owner.pets)
        battle.unBuildTower(pet);
    owner.pets.clear();
}

void undoKind(VU5BattleLayer& battle, VU5UnitLayer& tower, VU5BattleData& side) {
    switch (tower.getType()) {
    case unit::Ninja:
    case unit::Shadower: battle.removeGhosts(&tower); break;
    case unit::Bard: battle.calcPoets(); break;
    case unit::DwarfCreater: battle.clearDevices(&tower); break;
    case unit::ForgeTable:
        side.forgeTableUnit = nullptr;
        // These are the four bonuses that processLearnForgeLevel writes; they go with the table,
        // whatever levels its castings had reached.
        side.forgeFighter = side.forgeArcher = side.forgeMage = side.forgePriest = 0;
        break;
    case unit::Battery: side.batteryUnit = nullptr; break;
    case unit::Furnace: side.furnaceUnit = nullptr; break;
    case unit::Seer:
    case unit::Sage:
        if (tower.lightCircle)
            tower.lightCircle->removeFromParent();
        break;
    case unit::Trainer:
    case unit::Hunter: dismissPets(battle, tower); break;
    case unit::DragonKnight: battle.dragonLeave(&tower); break;
    case unit::Lich:
        // Taunting allies lose the flag, while the others keep the value they had.
        for (VU5UnitLayer* ally : side.units)
            ally->freezesAttacker = ally->freezesAttacker && !ally->isTaunt();
        break;
    }
}

void undoPvpKind(VU5UnitLayer& tower, VU5BattleData& side) {
    if (Node* marker = tower.isType(unit::Arcanist) ? tower.getChildByTag(unitTag::ArcaneMarkerChild) : nullptr)
        marker->setVisible(false);
    if (tower.isType(unit::Pirate)) {
        if (tower.sneaking) {
            tower.unSneak();
            tower.hiddenTicks = 0;
        }
        tower.diving = tower.concealed = false;
    }
    if (tower.hasGift(unit::Guard, 7))
        side.talent13Column = side.talent13Row = -1;
}

// Covers both ends of the tie: an owner ends the ghosts it shows, and a phantom strikes itself off
// its master's list.
void endGhostTies(VU5UnitLayer& tower) {
    if (tower.ghostsShown)
        tower.ghostEnd();
    if (tower.currentField)
        tower.currentField->hasGhost = false;
    if (tower.phantom && tower.master)
        tower.master->ghosts.remove(&tower);
}

/// The shield man of the third battle has fallen: the player learns to heal him.
void beginHealerLesson(VU5BattleLayer& battle) {
    constexpr int HealHimText = 312;
    constexpr int GentleDamage = 10;
    VU5Field* cell = battle.getField(3, 4);
    // Without the cell the lesson does not start, and the knock-out in processUnitTired goes on as
    // usual.
    if (!cell)
        return;
    VU5GuideEngine::getInstance()->teachBegin(lesson::Healer);
    cell->canBuild = true;
    VU5GuideEngine::pointAt(cell->getCenter(), HealHimText);
    battle.hideScreenPlug();
    // The gift matches the price of a priest plus that of a cleric.
    earnGold(battle, VU5UnitLayer::getCost(unit::Priest) + VU5UnitLayer::getCost(unit::Cleric));
    holdFight(battle);
    for (VU5UnitLayer* monster : battle.enemySide->units) {
        monster->useFirmDemage = true;
        monster->setFirmDemageBasic(GentleDamage);
    }
}

void extendMaskStreak(VU5BattleLayer& battle) {
    constexpr int Secret = 32;
    constexpr int PairsInARow = 7;
    // While the secret is not open, the test stops before the increment and the streak does not
    // grow. Otherwise the sixth pair still returns and the seventh brings the reward.
    if (!battle.isSecretOpen(Secret) || ++battle.maskStreak < PairsInARow)
        return;
    for (int count = 0; count < 2; ++count)
        battle.addItem(item::BlazingSoul, true, battle.getContentSize().centre());
    announceSecret(battle, Secret, VU5ItemInfo::getItemName(item::BlazingSoul) + "x2");
}

void rewardMaskPair(VU5BattleLayer& battle, const std::array<VU5UnitLayer*, 2>& pair) {
    constexpr int CraftsmanGold = 500;
    const int type = pair[0]->getType();
    // rowAt gives null for a type that has no row in the table, and then no buff is added.
    if (int* buff = rowAt(battle.ownSide->maskBuffByType, type))
        *buff += VU5BattleLayer::getMaskBuffRate(type);
    if (type == unit::DwarfCreater) {
        for (const VU5UnitLayer* dancer : pair)
            battle.addGold(CraftsmanGold, dancer->getPosition() + Point{0, dancer->getUnitHeight()});
        earnGold(battle, 2 * CraftsmanGold);
    }
    for (VU5UnitLayer* tower : battle.ownSide->units) {
        if (tower->isType(type))
            tower->battleUp2(battle.scaled(1));
    }
    extendMaskStreak(battle);
}

} // namespace

void VU5BattleLayer::unBuildTower(VU5UnitLayer* unit) {
    takeOut(*this, unit);
    // The master is forgotten only now, because endGhostTies still needs it to take a phantom off
    // the master's ghost list.
    unit->master = nullptr;
}

void VU5BattleLayer::unBuildTower(VU5Field* cell) {
    VU5UnitLayer* tower = cell->tower;
    if (!tower)
        return;
    // The number of built heroes is lowered only in this overload; the other ways into takeOut
    // leave it as it is.
    if (tower->isHero())
        setHeroBuild(getHeroBuild() - 1);
    // A tear in progress is ended while the tower still stands on its cell, before takeOut cuts
    // that link.
    if (tower->beingTorn) {
        clearTearAttackers(tower);
        processWolfSpeedUp(tower, 0.5f);
        tower->isBeTearEnd();
    }
    takeOut(*this, tower);
    cell->itemValue = 0;
}

// The bare removal: unlike unBuildTower it leaves the hero count, a running tear and the cell's
// itemValue untouched.
void VU5BattleLayer::unBuildTower2(VU5Field* cell) {
    if (cell->tower)
        takeOut(*this, cell->tower);
}

void VU5BattleLayer::clearDevices(VU5UnitLayer* owner) {
    for (VU5UnitLayer* device : owner->devices) {
        // A device without a parent is no longer on the map, so it is skipped and merely dropped
        // from the list.
        if (device->getParent())
            takeOut(*this, device);
    }
    owner->devices.clear();
}

void VU5BattleLayer::processTowerReduce(VU5UnitLayer* unit, bool keepShield) {
    VU5UnitLayer& tower = *unit;
    VU5BattleData& side = *tower.ownData();
    countType(*this, tower, -1);
    if (tower.job == job::DarkBlade)
        sorbEndAll(tower.side);
    // A dancer who leaves must not remain chosen, or processChooseMasks would pair a unit that is
    // gone.
    ownSide->chosenMasks.remove(unit);
    if (mode == battleMode::Dungeon)
        processDungeonLead(unit, false);
    // countType sorts out copies by itself but countKinds does not, so the test stands here.
    if (!tower.isCopy)
        countKinds(tower, -1);

    leaveSideLists(tower, side);
    undoKind(*this, tower, side);
    if (tower.isHero() && !tower.isGhostOrCopy() && !tower.maskDancerKind)
        processUnbuildHero(tower.getType());
    endGhostTies(tower);
    if (isPvp())
        undoPvpKind(tower, side);
    if (!keepShield && tower.shield)
        tower.dismissShield();
    if (tower.bound)
        tower.unBind();
    secretSwordsmen.remove(unit);
}

// The unit stays in its side's list and on its cell; only what it was doing to others, or others
// to it, is ended. Taunts are released in both directions before tire() knocks it out.
void VU5BattleLayer::processUnitTired(VU5UnitLayer* unit) {
    if (unit->taunted && unit->taunter)
        unit->taunter->freeTaunted(unit);
    if (unit->isTaunt())
        unit->freeAllTaunted();
    if (unit == guideTower && !VU5GuideEngine::getInstance()->done113)
        beginHealerLesson(*this);

    unit->tire();
    if (unit->aiming) {
        unit->cleanStampTarget();
        unit->unAim();
    }
    if (unit->ghostsShown)
        unit->ghostEnd();
    if (unit->isType(unit::DragonKnight))
        dragonLeave(unit);
    // The circle is hidden, not removed as in undoKind, since the unit remains on the map.
    if (unit->isType(unit::Seer, unit::Sage) && unit->lightCircle)
        unit->lightCircle->setVisible(false);
    if (unit->isType(unit::Trigger)) {
        triggerLogic(unit);
        // This kind starts again from one hit point, and a timer of a hundredth of a second drives
        // its healing.
        unit->hp = 1;
        unit->recoverProgress = 1;
        unit->schedule(&VU5UnitLayer::triggerHealThread, 0.01f);
    }
    if (unit->mindControlled)
        unit->mindControlEnd();
    if (mode == battleMode::Dungeon && unit->getDProper(dproper::NirvanaDamage) > 0)
        unit->protectEggStart();
}

void VU5BattleLayer::processChooseMasks() {
    UnitLinks& chosen = ownSide->chosenMasks;
    if (chosen.size() < 2)
        return;
    // The pair is copied out, so the reward does not depend on the list of chosen masks. Only the
    // first two entries count, and the clear at the end drops whatever else is in the list.
    const std::array pair{chosen[0], chosen[1]};
    const bool matching = pair[0]->getType() == pair[1]->getType();
    for (VU5UnitLayer* dancer : pair) {
        dancer->scheduleOnce(
            matching ? &VU5UnitLayer::linkMaskDancerAfterTime : &VU5UnitLayer::resetMaskDancerAfterTime, scaled(0.5f));
    }
    if (matching)
        rewardMaskPair(*this, pair);
    else
        maskStreak = 0;
    chosen.clear();
}
