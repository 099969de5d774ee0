/*
 * Puts a newly built tower on its cell and applies what its arrival sets off in the battle, such
 * as counters, hidden shells, neighbour bonuses, pets and water. buildTower creates and seats the
 * unit, counts the build, hands over to processTowerAdd, and then applies the stage rules and
 * fixed hit points. The helpers share state through the battle layer, the side's VU5BattleData and
 * the link between tower and cell. That link must exist before processTowerAdd runs, because the
 * helpers read tower.currentField.
 */
#include "battle/hud/VU5CardLayer.h"
#include "battle/towers/TowerRules.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"

namespace {

constexpr int MaxTestLevel = 10;
constexpr int FirstFogMap = 30;
constexpr int LastFogMap = 37;

// The position is set before addChild because the draw order is worked out from it. Cell and tower
// then point at each other before the animation, formate and reset calls run.
void seat(VU5BattleLayer& battle, VU5UnitLayer& tower, VU5Field& cell) {
    tower.setPosition(cell.getUnitPosition());
    tower.originPosition = tower.getPosition();
    battle.mapNode->addChild(&tower, VU5BattleLayer::calZorder(tower.getPosition(), true));
    cell.hasTower = true;
    cell.tower = &tower;
    tower.currentField = &cell;
    tower.idleAnimate();
    battle.formate(&tower);
    tower.reset();
}

// Called from buildTower and not from processTowerAdd, so adding a tower again does not count as
// another build.
void countBuild(VU5BattleLayer& battle, const VU5UnitLayer& tower) {
    battle.setBuild(battle.getBuild() + 1);
    ++battle.buildCheckTally;
    if (battle.arenaStage && VU5TowerInfo::isTower(tower.getType()))
        battle.setArenaBuildNum(battle.getArenaBuildNum() + 1);
    countClass(battle, tower, +1);
}

/// A rogue built on the right cell of the mine digs something up.
void checkRogueSecret(VU5BattleLayer& battle, int type, const VU5Field& cell) {
    constexpr int Secret = 12;
    constexpr int SecretText = 333;
    const bool found = battle.isStage(chapters::Goblins, 9, difficulties::Normal) && type == unit::Rogue &&
                       cell.getGridPos() == GridPos{3, 0} && battle.isSecretOpen(Secret);
    // The flag is exchanged only when found is true, so builds that miss the cell or the type do
    // not use up the one award.
    if (found && !std::exchange(battle.buildSecretGiven, true))
        awardSecret(battle, Secret, item::SoulDiamond, cell.getCenter() + Point{0, 100}, SecretText);
}

void applyStageRules(VU5BattleLayer& battle, VU5UnitLayer& tower, VU5Field& cell) {
    checkRogueSecret(battle, tower.getType(), cell);
    if (battle.isTeachBattle && battle.isStage(chapters::Bandits, 2, difficulties::Normal) &&
        tower.isType(unit::ShieldMan))
        battle.guideTower = &tower;
    // On a tide stage the first build starts the clock. Without tideFlag the exchange is not
    // reached and battleRunning keeps its value.
    if (battle.tideFlag && !std::exchange(battle.battleRunning, true))
        battle.controlPanel->timeStart();
    if (battle.isFogStage || (battle.mode == battleMode::Endless && isBetween(battle.mapId, FirstFogMap, LastFogMap)))
        battle.clearFogNear(&cell);
    if (battle.teachUpgradeLock)
        tower.noUpgrade = true;
}

/// Watchers and puppets are enemy kinds, whose hit points would follow a wave's power.
void giveFixedHp(const VU5BattleLayer& battle, VU5UnitLayer& tower) {
    constexpr IdValue watcherHp[] = {
        {unit::WatcherGuard, 12000}, {unit::WatcherHunt, 10000}, {unit::WatcherCaptain, 12000}};
    // Zero stands for "no fixed hit points", and such a tower leaves below without any change.
    int hp = valueFor(watcherHp, tower.getType(), 0);
    if (tower.isType(unit::Puppet)) {
        // A puppet gets 500 hit points per wave, counted from at least one wave: 500 in wave 0 or
        // 1, and 3500 in wave 7.
        hp = std::max(battle.getWave(), 1) * 500;
        tower.cellBound = false;
        tower.setLocalZOrder(tower.getLocalZOrder() - 15);
    }
    if (hp == 0)
        return;
    tower.useFirmHp = true;
    tower.setFirmHpBasic(hp);
    // seat already called reset, but before the firm hit points were set, so it is called again
    // here.
    tower.reset();
}

// Clearing hasShell in the test itself makes a shell go off once, even if another tower takes the
// cell later.
void springHiddenShell(VU5BattleLayer& battle, VU5UnitLayer& tower, VU5Field& cell) {
    if (!std::exchange(cell.hasShell, false))
        return;
    // The effects play at the cell's own place unless a shell unit exists, in which case its
    // position is used.
    Point place = cell.getUnitPosition();
    if (VU5UnitLayer* shell = cell.shellUnit) {
        place = shell->getPosition();
        shell->setVisible(false);
        shell->hp = 0;
        shell->vanishOnDeath = true;
    }
    tower.scheduleOnce(&VU5UnitLayer::shellDemageAfter, 0.3f);
    battle.shellEffect(place, tower.getLocalZOrder() + 1);
    if (cell.shellFlag)
        battle.shellXEffect(place, tower.getLocalZOrder() + 1);
    battle.hideButtons();
}

/// Fighters that stand side by side strengthen each other.
void uniteWithNeighbours(VU5BattleLayer& battle, VU5BattleData& side, VU5Field& cell) {
    constexpr int LargestGroupShown = 10;
    side.addToConnects(&cell);
    const FieldList* connected = side.getConnects(&cell);
    if (!connected || connected->size() < 2)
        return;
    // The loops below work on their own list, not through the pointer into the side's connections.
    const FieldList group = *connected;
    VU5Sound::playOtherEffect(sound::Cheer);

    // Two passes are needed, because the factor and the statue apply to the whole group and are
    // known only after each member has been seen. The factor doubles for each matching creator, so
    // two of them give 4.
    float factor = 1;
    bool warGodWatches = false;
    for (VU5Field* member : group) {
        if (member->tower && member->tower->hasGift(unit::DwarfCreater, 2))
            factor *= 2;
        if (member->hasMarsStatue) {
            warGodWatches = true;
            member->showMarsEyes();
        }
    }
    for (VU5Field* member : group) {
        VU5UnitLayer* fighter = member->tower;
        if (!fighter)
            continue;
        fighter->connectFactor = factor;
        fighter->connectHigh = warGodWatches;
        fighter->connectEffect(std::min(group.size(), LargestGroupShown));
        fighter->battleUp2(1);
        if (fighter->isType(unit::LightBlade) && fighter->hasBladeRoar)
            battle.bladeMasterRoar(fighter, member, fighter->side, fighter->bladeRoarRate);
    }
}

void bringCompany(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    // Index into frontFieldList, which must hold at least five cells in PvP. Outside PvP the
    // bard's own cell is used, and a bard without a cell gets no cloud.
    constexpr int FormationCentre = 4;
    if (tower.isType(unit::Bard)) {
        if (VU5Field* below =
                battle.isPvp() ? tower.ownData()->frontFieldList[FormationCentre] : tower.currentField.get())
            battle.setCloud(below, &tower);
    }
    if (tower.isType(unit::Hunter, unit::Trainer) && !battle.isPvp()) {
        const int kind = tower.getGiftLevel() >= 5 ? unit::HugeHedgehog : unit::Hedgehog;
        VU5UnitLayer* hedgehog = addPet(battle, tower, kind, {25, tower.onTree ? -38 : -1});
        // The pet refers to its owner's cell, while the cell's tower field is left as it is here,
        // so the cell still belongs to the owner.
        hedgehog->currentField = tower.currentField;
        hedgehog->isSummonedPet = true;
    }
    if (tower.isType(unit::DragonKnight))
        tower.callDragons();
}

// Covers taunting towers that arrive after the lich has learned the skill. Those already standing
// are handled by giveIceShields when it is learned.
void receiveIceShield(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    const VU5UnitLayer* lich = tower.ownData()->getHeroByType(unit::Lich);
    if (lich && lich->isTakeSkill(skill::IceShield) && tower.isTaunt()) {
        tower.freezesAttacker = true;
        battle.iceShieldEffect(tower.getUnitCenter() + Point{0, 60});
    }
}

/// How many cells of each path the first pirate floods.
int pirateWaterLength(VU5BattleLayer& battle, const VU5UnitLayer& pirate) {
    constexpr int Usual = 3;
    if (battle.mode != battleMode::Dungeon)
        return Usual;
    // From gift level 7 on, the length follows the first path: 20 cells give 18. Below that the
    // stored dungeon value counts. Either way the result is at least 3 and is written back.
    const int earned = pirate.getGiftLevel() >= 7
                           ? static_cast<int>(battle.map->path.size()) - 2
                           : static_cast<int>(battle.ownSide->getDungeonProper(sideProper::WaterCells));
    const int length = std::max(earned, Usual);
    battle.ownSide->resetDungeonProper(sideProper::WaterCells, static_cast<float>(length));
    return length;
}

// Flooding starts at step 1, so the cell at index 0 of each path stays dry, and a path shorter
// than the length is skipped once rowAt finds no place. The flag is set only after flooding, so a
// pirate who arrives while canFloodPaths refuses does not use up the chance.
void layPirateWater(VU5BattleLayer& battle, const VU5UnitLayer& pirate) {
    if (battle.pathWaterLaid || !canFloodPaths(battle))
        return;
    const int length = pirateWaterLength(battle, pirate);
    for (int step = 1; step <= length; ++step) {
        for (int path = 0; path < VU5Map::PathCount; ++path) {
            if (const GridPos* place = rowAt(battle.map->pathAt(path), step))
                flood(battle, battle.getField(*place));
        }
    }
    battle.pathWaterLaid = true;
}

/// What happens once, and not again when the tower moves to another cell.
void joinSide(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    VU5BattleData& side = *tower.ownData();
    if (tower.isType(unit::ShieldMan))
        side.gift0L1a = false;
    if (tower.isType(unit::Guard))
        side.gift0L1b = false;
    if (tower.isSoulSorb())
        side.soulSorbers.addOnce(&tower);
    if (tower.isType(unit::DwarfCreater))
        side.craftsMen.addOnce(&tower);
    if (tower.isType(unit::ShadowSong))
        side.avengers.addOnce(&tower);
    if (tower.isType(unit::GundamBow, unit::MachineBow))
        tower.repairBegin();
    // This is a plain count without the protection of addOnce, so running joinSide twice for one
    // knight would count it twice.
    if (tower.isKnight())
        side.setKnightNumber(side.getKnightNumber() + 1);
    battle.calcPoets();
    battle.setEffects(&tower);
}

void applyPvpTalents(VU5UnitLayer& tower) {
    if (tower.hasGift(unit::Guard, 7) && tower.currentField) {
        tower.ownData()->talent13Column = tower.currentField->col;
        tower.ownData()->talent13Row = tower.currentField->row;
    }
    if (tower.hasGift(unit::Conjurer, 9)) {
        tower.energy = 95;
        tower.updateEnergyProgress();
    }
}

void prepareSoulMage(VU5UnitLayer& mage) {
    mage.soulChoices.clear();
    // Every slot starts as false, with ten slots from gift level 6 on and nine below it.
    mage.soulAbilities.assign(mage.getGiftLevel() >= 6 ? 10 : 9, false);
    if (mage.getGiftLevel() >= 2) {
        mage.soulExpBase = 5;
        mage.setSoulLevel(6);
        mage.updateSoulLabel();
    }
}

void gatherAtHiddenSword(VU5BattleLayer& battle, VU5UnitLayer& swordsman) {
    // addOnce keeps a swordsman who is added again from filling two of the four places.
    battle.secretSwordsmen.addOnce(&swordsman);
    if (battle.secretSwordsmen.size() >= 4) {
        awardSecret(battle, SwordSecret, item::soulStoneOf(unit::LightBlade),
                    battle.getField(SwordPlace)->getCenter() + Point{0, 100});
    }
}

void takeCell(VU5BattleLayer& battle, VU5UnitLayer& tower) {
    VU5Field* cell = tower.currentField;
    // The build record is still 0 for the first tower, since buildTower raises it after
    // processTowerAdd. The field is prepared before the shell check below, so the first tower's
    // cell is checked as well.
    if (battle.getBuildRecord() == 0 && battle.chapter == chapters::Sea && battle.stage >= 3)
        battle.initShellField();
    if (cell)
        springHiddenShell(battle, tower, *cell);
    applyKindOnArrival(battle, tower);
    if (cell && tower.isUnite())
        uniteWithNeighbours(battle, *tower.ownData(), *cell);
    if (cell)
        battle.processOnTree(&tower, cell);
}

} // namespace

// The cell must not be null. Without a units list the tower counts as the own side's but is added
// to no list here.
VU5UnitLayer* VU5BattleLayer::buildTower(int type, VU5Field* cell, UnitList* units) {
    auto* tower = make<VU5UnitLayer>();
    // These are defaults for a built tower. giveFixedHp later clears cellBound for a puppet.
    tower->cellBound = tower->stationary = true;
    const bool side = !units || units == &ownSide->units;
    tower->initWithType(type, global().maxLevelTest ? MaxTestLevel : 1, 0, {}, side, false);
    if (units)
        units->add(tower);
    seat(*this, *tower, *cell);
    countBuild(*this, *tower);
    tower->initAttach();
    processTowerAdd(tower, false);

    // Raised after processTowerAdd, because takeCell recognises the first build by a record of 0.
    setBuildRecord(getBuildRecord() + 1);
    if (tower->isHero())
        setHeroBuild(getHeroBuild() + 1);
    applyStageRules(*this, *tower, *cell);
    giveFixedHp(*this, *tower);
    processTowerOriginFace(tower);
    tower->logicThreadStart();
    // Runs last, when the cell already holds the tower, so that the path search can take it into
    // account.
    if (mazeMap)
        processAStarPathWhenTowerBuild(cell);
    return tower;
}

// Pass again as true for a tower that is already part of its side. The cell, pet and skill steps
// run in both cases, while joinSide is left out.
void VU5BattleLayer::processTowerAdd(VU5UnitLayer* unit, bool again) {
    VU5UnitLayer& tower = *unit;
    countType(*this, tower, +1);
    if (mode == battleMode::Dungeon)
        processDungeonLead(unit, true);
    countForTask(*this, tower, +1);
    if (!tower.isCopy)
        countKinds(tower, +1);

    takeCell(*this, tower);
    bringCompany(*this, tower);
    if (tower.isHero() && !tower.isGhostOrCopy() && !tower.maskDancerKind)
        processBuildHero(tower.getType());
    receiveIceShield(*this, tower);
    if (tower.isType(unit::Pirate)) {
        layPirateWater(*this, tower);
        waterBridgeOn = true;
    }
    if (!again)
        joinSide(*this, tower);

    if (isPvp())
        applyPvpTalents(tower);
    else
        processLearnFreeSkill(unit);
    // Tested apart from the PvP branch above, so ultra skills come on top of whichever branch ran.
    if (arenaStage)
        processLearnUltraSkill(unit);
    if (tower.isType(unit::Ninja, unit::Shadower))
        addGhosts(unit);
    if (tower.isType(unit::SoulMage))
        prepareSoulMage(tower);
    if (standsAtHiddenSword(*this, tower))
        gatherAtHiddenSword(*this, tower);
    if (tower.effectOn(equipEffect::DeepSea))
        pavedPathWater();
}
