/*
 * Holds the steps that several player commands share: moving gold, closing the ring, announcing
 * finds, pausing the fight and flooding cells. Gold passes through earnGold, which also refreshes
 * the display; payUnlessFree leads to payPurchase, which ends a pending free purchase on the way
 * to payGold. After holdFight, resumeFight restarts timers, release and monsters, while
 * resumeRelease leaves the monsters standing.
 */
#include "battle/input/ControlSteps.h"

#include "battle/field/VU5TideMapLayer.h"
#include "battle/input/VU5Button.h"
#include "battle/waves/VU5WaveManager.h"
#include "model/item/VU5ItemInfo.h"

void payGold(VU5BattleLayer& battle, int price) {
    // Paying is earning a negative amount, so both directions update the display in the same way.
    // Whether the player has enough must be checked before.
    earnGold(battle, -price);
}

void earnGold(VU5BattleLayer& battle, int amount) {
    battle.setGold(battle.getGold() + amount);
    battle.updateGold();
}

void payPurchase(VU5BattleLayer& battle, int price) {
    if (battle.freeBuildPending)
        battle.freeEnd();
    payGold(battle, price);
}

void payUnlessFree(VU5BattleLayer& battle, int price) {
    // The flag is read before payPurchase ends the free purchase: a price of 200 is passed on as
    // 0, and the purchase is still used up.
    payPurchase(battle, battle.freeBuildPending ? 0 : price);
}

void closeRing(VU5BattleLayer& battle) {
    battle.hideButtons();
    battle.hideRange();
    battle.hideGrids();
    battle.hideDetail();
}

void dropSelection(VU5BattleLayer& battle) {
    closeRing(battle);
    battle.previewUnit->setVisible(false);
    battle.showAllGhosts();
}

bool closeRingOfLostTower(VU5BattleLayer& battle) {
    const VU5Button* button = battle.sellButton;
    // The sell button stands for the whole ring here. It is looked at only while the ring is
    // shown, and a ring without a cell does not count as lost.
    const bool lost = battle.ringShown && button->cell && button->isTowerGone();
    if (lost)
        dropSelection(battle);
    return lost;
}

void showUpgrade(VU5BattleLayer& battle, const VU5UnitLayer& tower) {
    battle.upgradeAnimation(tower.getPosition() + Point{0, 40}, tower.getLocalZOrder() + 1);
}

void raiseSoulLevel(VU5BattleLayer& battle, VU5UnitLayer& mage, int levels) {
    mage.setSoulLevel(mage.getSoulLevel() + levels);
    mage.soulExp = 0;
    battle.upgradeAnimationGreen(mage.getUnitCenter(), mage.getLocalZOrder() + 1);
    battle.labelShow(mage.getUnitCenter(), statusLabel::LevelUp);
    // Comes last, once both the new level and the emptied experience are set.
    mage.updateSoulLabel();
}

float displaceGhost(VU5BattleLayer& battle, VU5Field& cell) {
    VU5UnitLayer* ghost = cell.hasGhost ? cell.tower.get() : nullptr;
    if (!ghost)
        return 0;
    // The maker has to be read from the ghost before clearGhost takes the ghost away.
    const VU5UnitLayer* maker = ghost->master;
    const bool inherits = battle.ownSide->gift33L10 && maker && maker->isType(unit::Shadower);
    battle.clearGhost(ghost);
    // A tenth of the maker's basic damage: 250 passes on 25. Without the gift, or with a maker
    // that is no shadower, it is 0.
    return inherits ? maker->getDemageBasic() * 0.1f : 0;
}

void emptyChest(VU5BattleLayer& battle, VU5Field& cell) {
    cell.chestClose();
    cell.chestOpened = true;
    if (cell.itemGold > 0) {
        earnGold(battle, cell.itemGold);
        // Shown 50 to the left, so that gold and keys from one chest do not cover each other.
        battle.addGold(cell.itemGold, cell.getCenter() - Point{50, 0});
    }
    if (cell.itemKeys > 0) {
        battle.setKey(battle.getKey() + cell.itemKeys);
        battle.addKey(cell.itemKeys, cell.getCenter());
    }
    battle.updateKey();
}

void announceSecret(VU5BattleLayer& battle, int secret, const std::string& title, int textRow) {
    battle.showCaption(title, allText(textRow), battle.getContentSize().centre() + Point{0, 180});
    VU5Sound::playOtherEffect(sound::SignReward);
    // Holds a single secret, so a later find replaces an earlier one.
    battle.currentSecretIndex = secret;
}

void awardSecret(VU5BattleLayer& battle, int secret, int itemId, Point point, int textRow) {
    battle.addItem(itemId, true, point);
    announceSecret(battle, secret, VU5ItemInfo::getItemName(itemId), textRow);
}

void holdFight(VU5BattleLayer& battle) {
    battle.stopAllthread();
    battle.stopAllMonster();
    // The release of monsters is a scheduled call on the wave manager, so it is stopped
    // separately.
    battle.waveManager->unschedule(&VU5WaveManager::createThread);
}

void resumeRelease(VU5BattleLayer& battle) {
    battle.continueAllthread();
    battle.waveManager->schedule(&VU5WaveManager::createThread, VU5WaveManager::ReleaseInterval);
}

void resumeFight(VU5BattleLayer& battle) {
    resumeRelease(battle);
    battle.continueAllMonster();
}

bool canFloodPaths(const VU5BattleLayer& battle) {
    const bool atSea = isOneOf(battle.chapter, chapters::Pirates, chapters::Sea) || battle.pirateStage;
    // Endless mode alone does not forbid flooding; it does so only on a maze map.
    return !battle.isAutoFight() && !atSea && !(battle.mode == battleMode::Endless && battle.mazeMap);
}

void flood(VU5BattleLayer& battle, VU5Field* cell) {
    // Callers may pass a missing or already flooded cell, and nothing happens.
    if (!cell || cell->isFlooded)
        return;
    battle.turnToWater(cell, false);
    battle.tideMapLayer->setGridWater(cell->col, cell->row);
}

void reloadLook(VU5UnitLayer& unit) {
    // The frames must be in the cache before the idle animation asks for them.
    spriteFrameCache().addSpriteFramesWithFile(unit.getImageName() + ".plist");
    unit.idleAnimate();
}

bool mergesFromAfar(const VU5UnitLayer& pirate) {
    return pirate.sneaking;
}

FieldList findMergePartners(VU5UnitLayer& pirate) {
    if (!mergesFromAfar(pirate))
        return pirate.getCombineGrids();
    // Fills combineFields, so it has to run before that list is returned.
    pirate.setCombineAllGrids();
    return pirate.combineFields;
}
