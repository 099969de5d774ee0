// The automatic fight, between players or against the waves of the arena stage.

#include "app/VU5Global.h"
#include "app/ids/SkillIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/pvp/Pit.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/pvp/VU5PVPInfo.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5MonsterData.h"

namespace {

// Both the sniper's opening shot and the arcanist's opening energy hang on this gift.
constexpr int OpeningGift = 6;
// A move of 2 columns therefore brings 60 energy.
constexpr int EnergyPerColumn = 30;

// The front column is the foremost one of the left side, and the other side begins one column
// further on. With a front column of 5, a sniper whose side is true looks in column 6 and the
// others in 5. If nobody stands there, no shot is prepared.
void aimAtFrontColumn(VU5BattleLayer& battle, VU5UnitLayer* sniper) {
    const int column = sniper->side ? battle.pvpFrontColumn + 1 : battle.pvpFrontColumn;
    if (VU5UnitLayer* target = sniper->enemies().findIf(
            [&](const VU5UnitLayer* enemy) { return enemy->currentField && enemy->currentField->col == column; })) {
        sniper->aiming = true;
        battle.fireAim(sniper, target, false);
    }
}

/// The passing of time: energy comes, and after-images go.
void tickSide(VU5BattleLayer& battle, VU5BattleData& side) {
    for (VU5UnitLayer* unit : side.units)
        unit->addEnergy(unit->getEnergyTime());
    for (VU5Field* cell : side.extraFrontFields) {
        // The image stays while its time is zero or more and goes on the first tick below zero.
        cell->fadeManTime -= battle.getShift();
        if (cell->fadeManTime >= 0)
            continue;
        if (cell->fadeMan)
            cell->fadeMan->removeFromParent();
        cell->hasFadeMan = false;
        cell->fadeMan = nullptr;
        // The cell is taken off both lists, so neither side still counts it as an extra front
        // cell.
        battle.ownSide->extraFrontFields.remove(cell);
        battle.enemySide->extraFrontFields.remove(cell);
    }
}

/// A side that has lost its front column draws the other after it; if both have, they meet in the middle.
void closeTheGap(VU5BattleLayer& battle) {
    // Nothing is measured while anybody walks. Otherwise a gap that is already being closed would
    // be counted again on the next tick.
    if (!battle.noOneMoving(OwnSide) || !battle.noOneMoving(EnemySide))
        return;
    // With a front column of 5 and the own front line at 3, the gap is 2.
    const int ownGap = battle.pvpFrontColumn - battle.ownSide->getRightFrontLine();
    // The enemy belongs one column beyond the front: with its line at 8 and a front column of 5,
    // the gap is 8 - 5 - 1 = 2.
    const int enemyGap = battle.enemySide->getLeftFrontLine() - battle.pvpFrontColumn - 1;
    // Both sides close their own gap, so the front column stays: lines at 3 and 8 move to 5 and 6.
    if (ownGap > 0 && enemyGap > 0) {
        battle.moveForward(OwnSide, ownGap);
        battle.moveForward(EnemySide, enemyGap);
    } else if (ownGap > 0) {
        // The enemy crosses the other side's gap, and the front moves with it: with lines at 3 and
        // 6 and a front of 5, the enemy goes to 4 and the front becomes 3.
        battle.moveForward(EnemySide, ownGap);
        battle.pvpFrontColumn -= ownGap;
    } else if (enemyGap > 0) {
        battle.moveForward(OwnSide, enemyGap);
        battle.pvpFrontColumn += enemyGap;
    }
}

/// A trial of formations has no outcome, only its statistics.
void decide(VU5BattleLayer& battle, bool won) {
    if (battle.isPvp() && pvpInfo().testBattle) {
        battle.initStatisticsLayer(false);
        battle.showSTAs();
    } else if (won) {
        battle.win();
    } else {
        battle.lose();
    }
}

// Summoned pets, copies, clones, untouchable units and the two types named here don't count, so a
// side left with nothing else has 0 survivors.
int survivors(const VU5BattleData& side) {
    return side.units.countIf([](const VU5UnitLayer* unit) {
        return !unit->isSummonedPet && !unit->isGhostOrCopy() && !unit->shadowClone && !unit->untouchable &&
               !unit->isType(unit::Bomber, unit::DruidTreeMan);
    });
}

/// An assassin on its raid still belongs to the cell it came from.
VU5Field* homeCell(const VU5UnitLayer& unit) {
    return unit.teamAttackOrigin ? unit.teamAttackOrigin.get() : unit.currentField.get();
}

// Undoes what the last wave did to a unit's place, look and cell.
void returnToStart(VU5UnitLayer& unit) {
    if (unit.isType(unit::Assassin) && unit.teamAttackOrigin) {
        // The cell it raided must be released before the unit takes its old one back, or that cell
        // would still seem occupied.
        unit.currentField->tower = nullptr;
        unit.currentField->hasTower = false;
        unit.currentField = std::exchange(unit.teamAttackOrigin, nullptr);
    }
    unit.setVisible(true);
    unit.face(pit::farEnd(OwnSide));
    unit.teamAttacking = false;
    unit.setPosition(unit.originPosition);
    unit.idleAnimate();
    // The link is set in both directions, from the unit to its cell and from the cell to the unit;
    // other code here reads either.
    if (VU5Field* cell = unit.getCurrentField()) {
        unit.currentField = cell;
        cell->hasTower = true;
        cell->tower = &unit;
    }
}

/// Puts back what a unit keeps around it.
void restoreSurroundings(VU5BattleLayer& battle, VU5UnitLayer* unit) {
    // The witch doctor gets this totem without a condition, the shaman only if it had one.
    if (unit->isType(unit::WitchDoctor) || (unit->isType(unit::Shaman) && unit->hasThunderTotem))
        battle.createTotems(unit, skill::ChainLightning);
    if (unit->isType(unit::Shaman) && unit->hasFireTotem)
        battle.createTotems(unit, skill::FireTotem);
    if (unit->isType(unit::Shaman) && unit->hasCureTotem)
        battle.createTotems(unit, skill::HealTotem);
    // The hedgehog stands 25 to the right of its master and slightly lower, or 38 lower if the
    // master is up a tree.
    if (const VU5UnitLayer* owner = unit->master; owner && unit->isType(unit::Hedgehog, unit::HugeHedgehog))
        unit->setPosition(owner->getPosition() + Point{25, owner->onTree ? -38.f : -1.f});
    if (unit->isType(unit::Bard) && unit->poet.actionRate > 0)
        battle.setCloud(battle.ownSide->frontFieldList[pit::CentreSlot], unit);
}

} // namespace

// Units with an action of their own are marked as pending and then looked at every tenth of a
// second.
void VU5BattleLayer::pvpModeStart() {
    for (const bool side : {OwnSide, EnemySide}) {
        for (VU5UnitLayer* unit : getFriendArray(side)) {
            if (unit->hasPvPAction()) {
                unit->pvpActionPending = true;
                unit->schedule(&VU5UnitLayer::doPvPActionThread, 0.1f);
            }
        }
    }
}

void VU5BattleLayer::pvpStartOnceThread() {
    for (const bool side : {EnemySide, OwnSide}) {
        for (VU5UnitLayer* unit : getFriendArray(side)) {
            if (unit->hasGift(unit::Sniper, OpeningGift))
                aimAtFrontColumn(*this, unit);
            // Adds up: two such arcanists give each unit with an ultra on their side 20 energy,
            // themselves included if they have one.
            if (unit->hasGift(unit::Arcanist, OpeningGift))
                for (VU5UnitLayer* mate : getFriendArray(side))
                    if (mate->hasUltra())
                        mate->addEnergy(10);
        }
    }
}

// One tick of a fight between players. Time passes for both sides before the outcome is tested,
// and the gap is closed only if the fight goes on.
void VU5BattleLayer::pvpThread() {
    if (!battleRunning)
        return;
    tickSide(*this, *ownSide);
    tickSide(*this, *enemySide);
    // The enemy is tested first, so if both sides fall within the same tick the player wins.
    if (const bool won = isNoOneLive(enemySide); won || isNoOneLive(ownSide)) {
        decide(*this, won);
        battleRunning = false;
    } else {
        closeTheGap(*this);
    }
}

void VU5BattleLayer::moveForward(bool side, int columns) {
    for (VU5UnitLayer* unit : getFriendArray(side)) {
        if (unit->exhausted || unit->isDead() || unit->isGhostOrCopy() || unit->isDevice())
            continue;
        // On the arena stage only the player's side gains energy from advancing.
        if (side == OwnSide || !arenaStage) {
            unit->addEnergy(static_cast<float>(columns * EnergyPerColumn));
            unit->hornEffect(columns * EnergyPerColumn);
        }
        // Comes after the energy on purpose of order: a unit without a cell, or a sniper with this
        // gift, stays where it is but still gains.
        if (!unit->currentField || unit->hasGift(unit::Sniper, 3))
            continue;
        // Counted from the home cell, so an assassin on a raid doesn't advance from the cell it is
        // attacking.
        const VU5Field* from = homeCell(*unit);
        // There may be no cell that far on; the unit then stays.
        if (VU5Field* to = getField(from->col + (side ? columns : -columns), from->row)) {
            unit->face(to->getCenter());
            // This target is what noOneMoving looks for, so closeTheGap waits for as long as it is
            // set.
            unit->moveTargetField = to;
            unit->movingToCell = true;
            to->movingUnit = unit;
            unit->schedule(&VU5UnitLayer::movingThread, 0.1f);
            hideTotems(unit);
        }
    }
}

bool VU5BattleLayer::noOneMoving(bool side) const {
    return !getFriendArray(side).findIf([](const VU5UnitLayer* unit) { return unit->moveTargetField != nullptr; });
}

void VU5BattleLayer::pvpTimeOver() {
    // The player needs strictly more survivors: 4 against 3 wins, 4 against 4 loses.
    decide(*this, survivors(*ownSide) > survivors(*enemySide));
}

// One tick of the arena. It does nothing between waves, while the two flags are off.
void VU5BattleLayer::arenaThread() {
    if (!battleRunning || !arenaWaveActive)
        return;
    tickSide(*this, *ownSide);
    // The wave is over once the enemy list is empty. This is tested before the player's losses, so
    // clearing the last enemy counts even if the player has nobody left.
    if (!enemySide->units.empty()) {
        if (!isNoOneLive(ownSide))
            return closeTheGap(*this);
        lose();
        battleRunning = false;
        return;
    }
    // Both flags go off so that the next ticks don't end the same wave again; refreshArenaTeam
    // switches them back on.
    arenaWaveActive = battleRunning = false;
    if (getArenaWave() >= getArenaWaveMax())
        return win();
    cleanDungeonBuff();
    // The curtain waits 2 seconds and darkens for 0.8, so it is fully black after 2.8 seconds,
    // just when the field is rebuilt below.
    addCurtain(controlPanel->getLocalZOrder() - 1)
        ->runAction(act::sequence(act::delay(2), act::fadeIn(0.8f), act::fadeOut(0.6f), act::removeSelf()));
    refreshArenaBattleAfterTime(2.8f);
}

Node* VU5BattleLayer::addCurtain(int zOrder) {
    auto* curtain = make<ColorLayer>(Color::Black, winSize());
    curtain->setOpacity(0);
    auto* blocker = make<Layout>(winSize());
    // The modal layout is a child of the curtain, so it blocks input from the start, while the
    // curtain is still transparent, until the curtain is removed.
    blocker->setModal(true);
    curtain->addChild(blocker);
    rootWidget->addChild(curtain, zOrder);
    return curtain;
}

void VU5BattleLayer::refreshArenaBattleAfterTime(float delay) {
    after(delay, [this] { refreshArenaBattleThread(); });
}

// The front goes back to the middle and the field is cleared before the team returns to its
// places.
void VU5BattleLayer::refreshArenaBattleThread() {
    pvpFrontColumn = pit::MiddleColumn;
    cleanDungeonBattle();
    refreshArenaTeam();
}

void VU5BattleLayer::refreshArenaTeam() {
    VU5UnitLayer* ghostRaiser = nullptr;
    for (VU5UnitLayer* unit : ownSide->units) {
        // Ghosts and copies are not put back; new ghosts are raised below.
        if (!unit->currentField || unit->isGhostOrCopy())
            continue;
        returnToStart(*unit);
        restoreSurroundings(*this, unit);
        if (unit->isType(unit::Ninja, unit::Shadower))
            ghostRaiser = unit;
    }
    // Done once and after the loop, when the whole team is back in place. If there are several
    // such units, the last one found raises the ghosts.
    if (ghostRaiser)
        addGhosts(ghostRaiser);
    after(1, [this] {
        // The flags are set just before the monsters are made in the same call, so arenaThread
        // can't see an active wave with an enemy list that is still empty.
        arenaWaveActive = battleRunning = true;
        createArenaStageEnemys();
    });
}

void VU5BattleLayer::createArenaStageEnemys() {
    hideGrids();
    setArenaWave(getArenaWave() + 1);
    // The group is reused from wave to wave, so the old rows must go before the new ones are
    // loaded.
    stageGroup->waves.clear();
    if (difficulty == difficulties::Normal)
        VU5MonsterData::getArenaStage(stageGroup);
    else if (difficulty == difficulties::Elite || stageEndless)
        VU5MonsterData::getArenaStageElite(stageGroup);
    else if (difficulty == difficulties::Hell)
        VU5MonsterData::getArenaStageHell(stageGroup);
    updateLabels();

    for (const VU5Wave* row : stageGroup->waves) {
        // The row's position is an index into the enemy's front cells. A row whose cell is null,
        // or whose monster can't be built, is skipped and the rest still appear.
        VU5Field* cell = enemySide->frontFieldList[row->position];
        VU5UnitLayer* monster =
            cell ? buildMonsterDungeon(EnemySide, row->monsterType, row->monsterLevel, row->power, row->attack, cell)
                 : nullptr;
        if (!monster)
            continue;
        monster->noAttackLimit = true;
        monster->initExValue();
        ghostBeginSmoke(monster->getPosition(), monster->getLocalZOrder() + 1);
    }
}

void VU5BattleLayer::ballCountThread() {
    debugBallsLabel->setString(fmt::format("balls:{}", balls.size()));
    debugEnemysLabel->setString(fmt::format("enemys:{}", enemySide->units.size()));
    debugAoesLabel->setString(fmt::format("aoes:{}", aoes.size()));
}
