// Two teams walk into the pit.

#include "app/VU5Global.h"
#include "app/ids/SkillIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/pvp/Pit.h"
#include "battle/stage/VU5Tree.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"

namespace {

// The walk and the timer in initOneTeam share this length, so skills are processed as the units
// reach their cells.
constexpr float EntranceSeconds = 1;
constexpr int ExitOrder = 4999;

/// The units whose arrival has consequences once the whole team stands; of several of a kind, the last.
struct Notables {
    VU5UnitLayer* arcanist = nullptr;
    VU5UnitLayer* trainer = nullptr;
    VU5UnitLayer* craftsman = nullptr;
    bool wantsIceWorld = false;
    bool wantsTree = false;
};

// Runs once for each seated member. It keeps pointers and flags on the team for the fight, while
// whatever must wait for the rest of the team goes into notables.
void noteArrival(VU5UnitLayer* unit, VU5BattleData& team, Notables& notables) {
    switch (unit->getType()) {
    case unit::Berserker: team.pvpUnit12 = unit; break;
    case unit::Druid:
        team.pvpUnit28 = unit;
        // Collected with |= so that a second druid of a lower gift level cannot take back the
        // first one's tree.
        notables.wantsTree |= unit->getGiftLevel() >= 2;
        break;
    case unit::Arcanist:
        notables.arcanist = unit;
        team.pvpOpening22 = true;
        break;
    case unit::Minister:
        team.pvpUnit25 = unit;
        team.pvpOpening25 = true;
        break;
    case unit::Seer:
        // A seer of level 2 sets only the first flag, one of level 3 sets both.
        team.pvpOpening27a |= unit->getLevel() > 1;
        team.pvpOpening27b |= unit->getLevel() > 2;
        break;
    case unit::Shadower: team.pvpUnit33 = unit; break;
    case unit::Trainer: notables.trainer = unit; break;
    case unit::DwarfCreater: notables.craftsman = unit; break;
    case unit::Wizard: notables.wantsIceWorld = true; break;
    default: break;
    }
}

// Puts the node back by the way it then travels, so it ends exactly where it was seated. An own
// unit at x 600 jumps to 100 and walks to 600; an enemy at 900 comes from 1400. Seat the node
// first, because its present position is the goal.
void slideIn(Node* node, bool side) {
    if (!node)
        return;
    const Point way{side ? 500.f : -500.f, 0};
    node->setPosition(node->getPosition() - way);
    node->runAction(act::moveBy(EntranceSeconds, way));
}

void walkIn(VU5UnitLayer* unit) {
    slideIn(unit, unit->side);
    unit->face(pit::farEnd(unit->side));
}

// Sets up a unit and puts it on the cell, but leaves it out of the side's unit lists, which is
// what separates buildTowerPvp from buildSkeletonKingPvp.
VU5UnitLayer* seat(VU5BattleLayer& battle, bool side, int type, VU5Field* cell) {
    auto* unit = make<VU5UnitLayer>();
    unit->facesLeft = !side;
    unit->cellBound = unit->isNoReach = unit->standing = unit->stationary = true;
    unit->initWithType(type, 1, 0, {}, side, false);
    battle.seatOnCell(unit, cell);
    return unit;
}

VU5UnitLayer* placeTeamMember(VU5BattleLayer& battle, bool side, const VU5UnitBasicData& record, VU5Field* cell) {
    VU5UnitLayer* unit = battle.buildTowerPvp(side, record.unitType, cell);
    // Own units wear what the roster holds now, except across servers. There, as for opponents,
    // the equipment stored in the team record counts.
    const bool wearsOwnArmory = side == OwnSide && battle.pvpKind != pvpKinds::CrossServer;
    unit->formate(record.getLevel(), record.getPower(), record.getSkin(), record.skills,
                  wearsOwnArmory ? towerInfo().getCurrentArmoryList(record.unitType) : record.equips);
    unit->reset();
    unit->learnAllSkills();
    battle.processTowerSkin(unit);
    return unit;
}

} // namespace

// Lists each side's nine cells from the front column to the rear, three rows at a time, so slot =
// depth * 3 + row - 2. Slot 4 is therefore row 3 of column 4 for the own side and of column 7 for
// the enemy. The lists must be filled before initOneTeam picks cells by slot.
void VU5BattleLayer::initPvp() {
    pvpFrontColumn = pit::MiddleColumn;
    for (int depth = 0; depth < 3; ++depth) {
        for (int row = pit::FirstRow; row <= pit::LastRow; ++row) {
            ownSide->frontFieldList.add(getField(pit::MiddleColumn - depth, row));
            enemySide->frontFieldList.add(getField(pit::MiddleColumn + 1 + depth, row));
            // Only columns 5 and 6, where the teams meet, are marked; back() is the cell just
            // added on either side.
            if (depth == 0)
                ownSide->frontFieldList.back()->isNearPath = enemySide->frontFieldList.back()->isNearPath = true;
        }
    }
    if (!arenaStage)
        initPvpTeam();
}

void VU5BattleLayer::initPvpTeam() {
    auto* exit = make<MenuItem>("battleExitNormal.png", "battleExitSelect.png");
    exit->onClick(this, pvpInfo().testBattle ? &VU5BattleLayer::gotoSetTeam : &VU5BattleLayer::PvpSurrenderEvent);
    pvpExitMenu = make<Menu>(exit);
    // Smaller than on the pause panel, so that it keeps clear of the opponent's header, and whole on the screen.
    constexpr float Shrink = 0.8f;
    exit->setScale(Shrink);
    // Half the shrunken width keeps the right edge on the screen: 1100 wide with a button of 100
    // gives 1100 - 40 = 1060, while wider screens stop at 1090.
    pvpExitMenu->setPosition({std::min(1090.0f, winSize().width - exit->getContentSize().width * Shrink / 2), 600});
    if (pvpInfo().testBattle)
        addChild(pvpExitMenu);
    else
        rootWidget->addChild(pvpExitMenu, ExitOrder);
    initOneTeam(OwnSide);
    initOneTeam(EnemySide);
}

// The order matters: members take their own slots first, then the craftsman's table and at last
// the pets fill cells that are still free.
void VU5BattleLayer::initOneTeam(bool side) {
    VU5BattleData& team = *getBattleData(side);
    team.setFrontField(side ? pit::MiddleColumn : pit::MiddleColumn + 1);
    Notables notables;
    // The slot also advances over empty records and non-towers, so a gap in the formation stays a
    // gap on the field. A record that is used must have an index from 0 to 8.
    for (int slot = 0; const VU5UnitBasicData& record : side ? pvpInfo().ownTeam : pvpInfo().enemyTeam) {
        if (!record.empty && VU5TowerInfo::isTower(record.unitType))
            noteArrival(placeTeamMember(*this, side, record, team.frontFieldList[slot]), team, notables);
        ++slot;
    }
    if (notables.craftsman)
        buildCraftsManDevicesPvp(notables.craftsman);
    // The forge table is already among the units and shares the bonus; pets are built later and
    // get nothing from this loop.
    if (notables.arcanist && notables.arcanist->getGiftLevel() >= 10)
        for (VU5UnitLayer* unit : team.units)
            unit->energyRateBonus += 10;

    for (VU5Field* cell : team.frontFieldList) {
        if (!cell->hasTower || !cell->tower)
            continue;
        if (!cell->tower->isDevice()) // those are on their way already
            walkIn(cell->tower);
        // The cell is passed on instead of the unit, and its tower is read again after the walk,
        // since it may have changed by then.
        afterFor(EntranceSeconds, cell, [this](VU5Field* reached) {
            if (VU5UnitLayer* unit = reached->tower) {
                processLearnSkillAll(unit);
                processTowerAdd(unit, false);
            }
        });
    }

    // Pets start their own walk, so building them before the loop above would set them walking
    // twice.
    if (notables.trainer)
        buildHunterPetsPvp(notables.trainer);
    // Both teams come through here, and the ice world must not be set up again while its node
    // exists.
    if (notables.wantsIceWorld && !iceWorldNode)
        initIceWorld();
    if (VU5Field* centre = team.frontFieldList[pit::CentreSlot]; notables.wantsTree) {
        centre->createTree(treeKind::Druid);
        // Image and shadow are separate nodes and need the same slide to stay together.
        if (const VU5Tree* tree = centre->tree) {
            slideIn(tree->image, side);
            slideIn(tree->shadow, side);
        }
    }
}

// The position comes first because the drawing order is worked out from it. The unit's side must
// be set already, as it decides whose count grows. Cell and unit point at each other afterwards,
// and hasTower keeps getPvpCanBuildField away from the cell.
void VU5BattleLayer::seatOnCell(VU5UnitLayer* unit, VU5Field* cell) {
    unit->setPosition(cell->getCenter() + Point{0, -30});
    mapNode->addChild(unit, calZorder(unit->getPosition(), true));
    cell->hasTower = true;
    cell->tower = unit;
    unit->currentField = cell;
    unit->idleAnimate();
    unit->initAttach();
    ++getBattleData(unit->side)->pvpUnitCount;
}

VU5UnitLayer* VU5BattleLayer::buildTowerPvp(bool side, int type, VU5Field* cell) {
    VU5UnitLayer* unit = seat(*this, side, type, cell);
    getBattleData(side)->units.add(unit);
    getBattleData(side)->teamUnits.add(unit);
    unit->logicThreadStart();
    return unit;
}

// The king takes a cell and counts as a unit of the side, but is hidden, in neither unit list, and
// its logic is not started here.
VU5UnitLayer* VU5BattleLayer::buildSkeletonKingPvp(bool side, int type, VU5Field* cell) {
    VU5UnitLayer* king = seat(*this, side, type, cell);
    king->setVisible(false);
    return king;
}

// Finds a free cell in the side's half, or null. The choice between front() and back() relies on
// the fields running by rising column: the own rear and the enemy front lie at the low end, the
// own front and the enemy rear at the high end.
VU5Field* VU5BattleLayer::getPvpCanBuildField(bool side, bool rearFirst) {
    const FieldList free = fields.filter([&](const VU5Field* cell) {
        return isBetween(cell->col, pit::FirstColumn, pit::LastColumn) &&
               isBetween(cell->row, pit::FirstRow, pit::LastRow) && (cell->col <= pvpFrontColumn) == side &&
               !cell->movingUnit && !cell->hasTower && (!cell->tower || cell->tower->phantom);
    });
    VU5Field* cell = side == rearFirst ? free.front() : free.back();
    // A phantom does not block a cell but must go before a new unit replaces it. The search thus
    // changes the field, so call it only when about to build.
    if (cell && cell->tower)
        clearGhost(cell->tower);
    return cell;
}

void VU5BattleLayer::buildCraftsManDevicesPvp(VU5UnitLayer* craftsman) {
    VU5Field* cell = getPvpCanBuildField(craftsman->side, true);
    if (!cell)
        return;
    VU5UnitLayer* table = buildTowerPvp(craftsman->side, unit::ForgeTable, cell);
    table->concealed = table->untouchable = table->invulnerable = false;
    // Without this skill the table still walks in, but has no tie to the craftsman and no hit
    // points from him.
    if (craftsman->ishaveSkill(skill::ForgeTable)) {
        table->craftsman = craftsman;
        table->setSmithySkills(craftsman);
        craftsman->devices.add(table);
        if (VU5BattleData& team = *getBattleData(craftsman->side); !team.forgeTableUnit)
            team.forgeTableUnit = table;
        const VU5Skill* armed = craftsman->getSkill(skill::ArmedForces);
        // With 1000 basic hit points and a skill number of 200 the table gets 500 + 200 = 700.
        table->deviceHp = static_cast<int>(craftsman->getHpMaxBasic() / 2) + (armed ? armed->getNumber1() : 0);
        table->reset();
    }
    table->idleAnimate();
    walkIn(table);
}

void VU5BattleLayer::buildHunterPetsPvp(VU5UnitLayer* hunter) {
    // Each call searches anew, so the second pet sees the cell taken by the first. A full side
    // yields null and no pet.
    const auto bring = [&](int type) -> VU5UnitLayer* {
        VU5Field* cell = getPvpCanBuildField(hunter->side, false);
        if (!cell)
            return nullptr;
        VU5UnitLayer* pet = buildTowerPvp(hunter->side, type, cell);
        walkIn(pet);
        pet->master = hunter;
        pet->untouchable = false;
        pet->isSummonedPet = true;
        return pet;
    };
    if (const VU5Skill* training = hunter->getSkill(skill::Bear)) {
        VU5BattleData& team = *getBattleData(hunter->side);
        team.bearLevel = training->getLevel();
        team.bearHp = training->getNumber1() / 2;
        team.bearDamage = training->getNumber2() / 2;
    }
    if (VU5UnitLayer* bear = bring(unit::Bear))
        setBearProper(bear);
    if (hunter->getLearnSkill(skill::Bear))
        bring(hunter->getGiftLevel() <= 4 ? unit::Hedgehog : unit::HugeHedgehog);
}
