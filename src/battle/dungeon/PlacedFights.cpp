// Fights against monsters that stand on cells, and the clearing of the field between two of them.

#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/field/VU5Field.h"
#include "battle/pvp/Pit.h"
#include "battle/unit/VU5UnitLayer.h"

namespace {

// Seats monsters on cells for a dungeon fight and clears up what a fight leaves behind. One
// clean-up frees the occupied cells and drops balls, blizzards and other area effects; the other
// works on the units themselves, ending temporary states and removing what they summoned. Both go
// through the two sides in turn, and the helpers that free cells and detach nodes accept null, so
// callers need not check first.
void vacate(VU5Field* cell) {
    if (!cell)
        return;
    cell->tower = nullptr;
    cell->hasTower = false;
}

void takeOff(Node* node) {
    if (node)
        node->removeFromParent();
}

void discard(VU5BattleLayer& battle, VU5Ball* ball) {
    takeOff(ball->effectSprite);
    takeOff(ball->tailSprite);
    takeOff(ball->image);
    battle.balls.remove(ball);
}

void endPassingStates(VU5UnitLayer& unit) {
    unit.face(pit::farEnd(OwnSide));
    unit.isCastingUltra = unit.ultraFrenzy = unit.energyLocked = false;
    unit.teamAttacking = false;
    unit.teamAttackState = 0;
    if (unit.sneaking) {
        unit.unSneak();
        unit.sneakTime = 0;
    }
    // The untouchable flag is lifted only if diving had set it going; a unit that was not diving
    // keeps its flag.
    if (std::exchange(unit.diving, false))
        unit.untouchable = false;
    takeOff(unit.backstabShadow);
    if (unit.copying)
        unit.copyEnd();
    if (Node* marker = unit.getChildByTag(unitTag::ArcaneMarkerChild))
        marker->setVisible(false);
    if (std::exchange(unit.dragonSky, false))
        unit.dragonUpTime = 0;
    if (unit.isType(unit::PhantomBlade))
        unit.fallenFeathers.clear();
}

void removeBelongings(VU5BattleLayer& battle, VU5UnitLayer* unit) {
    // A copy leaves the ghosts alone; only the original removes them.
    if (unit->isType(unit::Ninja, unit::Shadower) && !unit->isCopy)
        battle.removeGhosts(unit);
    if (unit->isType(unit::WitchDoctor, unit::Shaman))
        battle.hideTotems(unit);
    if (unit->isType(unit::Druid) && unit->lightCircle)
        unit->lightCircle->runAction(act::sequence(act::fadeOut(0.2f), act::hide()));
    // This step stays last because it takes the unit off its side's list and releases it, after
    // its bomb thread has been stopped.
    if (unit->isType(unit::Bomber)) {
        unit->stopBombThread();
        battle.getFriendArray(unit->side).remove(unit);
        battle.safeRelease(unit);
    }
}

} // namespace

VU5UnitLayer* VU5BattleLayer::buildMonsterDungeon(bool side, int type, int level, int power, int firmDamage,
                                                  VU5Field* cell) {
    auto* monster = make<VU5UnitLayer>();
    monster->facesLeft = !side;
    monster->cellBound = monster->isNoReach = monster->standing = true;
    // A failed set-up returns null before the monster has joined any list or taken the cell.
    if (!monster->initWithType(type, level, power, {}, side, true))
        return nullptr;
    monster->setFirmDemageBasic(firmDamage);
    getBattleData(side)->units.add(monster);
    getBattleData(side)->teamUnits.add(monster);
    seatOnCell(monster, cell);
    return monster;
}

void VU5BattleLayer::cleanDungeonBattle() {
    for (const bool side : {OwnSide, EnemySide}) {
        if (std::exchange(getBattleData(side)->iceFlag, false))
            iceWorldEnd();
        for (const VU5UnitLayer* unit : getFriendArray(side)) {
            // Ghosts and copies are passed over, so they never free a cell. For the others the
            // cell a team attack started from is freed as well as the present one.
            if (unit->currentField && !unit->isGhostOrCopy()) {
                vacate(unit->currentField);
                vacate(unit->teamAttackOrigin);
            }
        }
    }
    for (VU5Ball* ball : balls)
        discard(*this, ball);
    for (Node* patch : blizzards)
        takeOff(patch);
    blizzards.clear();
    aoes.clear();
    flames.clear();
}

void VU5BattleLayer::cleanDungeonBuff() {
    stopAllActions();
    for (const bool side : {OwnSide, EnemySide}) {
        for (VU5UnitLayer* unit : getFriendArray(side)) {
            // States must end first, as removeBelongings may release the unit.
            endPassingStates(*unit);
            removeBelongings(*this, unit);
        }
    }
    // Only the four dragon fire kinds are picked out here; other balls are passed over.
    for (VU5Ball* ball : balls)
        if (isOneOf(ball->ballType, ballKind::DragonFire, ballKind::DragonFire2, ballKind::DragonFire3,
                    ballKind::DragonFire4))
            discard(*this, ball);
}
