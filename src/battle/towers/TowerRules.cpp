/*
 * Keeps the tallies that change when a unit arrives or leaves, and holds two helpers for placing
 * units. The counting functions take the change as a signed number, so a removal has to pass the
 * opposite of what the arrival passed, with the unit still of the same type, or the totals drift.
 * Results go to the battle, to the unit's side or to the task counter.
 */
#include "battle/towers/TowerRules.h"

#include "app/ids/TaskIds.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/roster/VU5TowerInfo.h"

void countType(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change) {
    if (VU5TowerInfo::isTower(unit.getType()) && !unit.isGhostOrCopy() && !unit.maskDancerKind)
        battle.towerCountByType[unit.getType()] += change;
}

// The tests are independent of each other, so a unit that fits several of them raises several
// counts.
void countKinds(const VU5UnitLayer& unit, int change) {
    if (unit.maskDancerKind)
        return;
    VU5BattleData& side = *unit.ownData();
    if (unit.isType(unit::Hammerman, unit::Dwarf, unit::DwarfCreater))
        side.breakerKindCount += change;
    if (unit.isType(unit::Seer, unit::Sage))
        side.seerKindCount += change;
    if (unit.isType(unit::Guard, unit::Bard, unit::ShieldMan, unit::Singer))
        side.guardKindCount += change;
    if (unit.isType(unit::Bishop))
        side.bishopCount += change;
    if (unit.isMachine())
        side.machineCount += change;
}

void countClass(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change) {
    // The order fixes the slot: fighter 0, archer 1, mage 2, priest 3, rogue 4. Heroes go to the
    // last slot of actBuildCounts whatever their class, and a unit of no class is not counted.
    const std::array classes{unit.isFighter(), unit.isArcher(), unit.isMage(), unit.isPriest(), unit.isRogue()};
    const auto family = std::ranges::find(classes, true);
    if (unit.isHero())
        battle.actBuildCounts.back() += change;
    else if (family != classes.end())
        battle.actBuildCounts[family - classes.begin()] += change;
}

void countForTask(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change) {
    const TaskData& task = taskInfo().currentTask;
    if (task.getTaskID() != taskKind::BuildTowers)
        return;
    const bool named = VU5TowerInfo::getTowerType(unit.getType()) == task.val1 && unit.getType() == task.val2;
    // The floor matters on removal: a count of 0 with a change of -1 stays 0.
    if (named || task.val1 == buildGroup::Any)
        battle.setTaskBuild(std::max(battle.getTaskBuild() + change, 0));
}

bool standsAtHiddenSword(const VU5BattleLayer& battle, const VU5UnitLayer& unit) {
    if (battle.chapter != chapters::Wolves || battle.stage != 1 || !battle.isSecretOpen(SwordSecret))
        return false;
    const VU5Field* sword = battle.getField(SwordPlace);
    return unit.isType(unit::HeavySwordman) && sword && unit.currentField && unit.currentField->isNear(sword);
}

VU5UnitLayer* addPet(VU5BattleLayer& battle, VU5UnitLayer& owner, int type, Point offset) {
    VU5UnitLayer* pet = owner.createPetWithType(type);
    pet->cellBound = owner.cellBound;
    pet->idleAnimate();
    pet->setPosition(owner.getPosition() + offset);
    pet->image->setFlippedX(owner.isFlipped());
    // The map node takes the pet as its child, at a depth worked out from the position set above.
    battle.mapNode->addChild(pet, VU5BattleLayer::calZorder(pet->getPosition(), true));
    return pet;
}
