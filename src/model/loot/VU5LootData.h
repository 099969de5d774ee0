#pragma once

#include "app/Engine.h"
#include "tables/data/ItemAmount.h"

/// Every table of random and fixed rewards, and the draws from them. In a table to draw from, an entry's amount is
/// its weight. Chapters and stages count from 0; outside their range the lists are empty.
class VU5LootData : public Ref {
public:
    enum BoxKind { StuffBox, EquipBox, StoneBox };

    // Drawing
    /// One id drawn by weight; -1 when there is nothing to draw.
    static int processLoot(const ItemAmounts& table);
    /// Several draws, with equal ids counted together.
    static ItemAmounts getFinalLoot(const ItemAmounts& table, int draws);
    /// Adds one of each drawn item, however often it was drawn.
    static void processAddLoot(ItemAmounts& result, const ItemAmounts& drawn);
    /// A loot text of the ids, with whole units turned into so many soul stones.
    static std::string transformToString(const std::vector<int>& ids, int stonesPerUnit);
    /// The amount of the first entry with this id, or 0.
    static int getItemNumber(const ItemAmounts& list, int id);
    /// The unit that is lent for free at a stage key, or -1.
    static int canUseForFree(int index);

    // What stages drop
    static ItemAmounts getLegendLootList(int difficulty, int stage);
    static ItemAmounts getNormalLootList(int difficulty, int chapter, int stage);
    /// The soul stone of an elite stage.
    static ItemAmounts getSpecialLootList(int difficulty, int chapter, int stage);
    static ItemAmounts getNoramalStuffLootList(int chapter, int stage);
    static ItemAmounts getEliteStuffLootList(int chapter, int stage);
    static ItemAmounts getHellStuffLootList(int chapter, int stage);
    /// The possible drops to show before the battle.
    static ItemAmounts getShowLootList(int difficulty, int chapter, int stage);
    /// Rolls the drops of a won battle.
    static ItemAmounts getFinalLootList(int difficulty, int chapter, int stage, int draws, bool noSpecial);
    static int getStageForeverGold();
    static int getStageForeverDiamond();
    static int getStageForeverPvpCoin();

    // What the first clear of a stage pays
    /// The stage's box. A soul stone with amount 0 stands for unlocking its unit.
    static ItemAmounts getFirstShowBox(int chapter, int stage, int difficulty);
    static int getFirstDiamond(int chapter, int stage, int difficulty);
    static int getFirstGold(int chapter, int stage, int difficulty);
    static int getFirstTechPoint(int chapter, int stage, int difficulty);
    static int getFirstPvpCoin(int chapter, int stage, int difficulty);
    static int getFirstWorldCoin(int chapter, int stage, int difficulty);
    static int getFirstKey(int chapter, int stage, int difficulty);
    static ItemAmounts getFirstGoods(int chapter, int stage, int difficulty);
    static std::vector<int> getTowerUnlock(int stageKey);

    // Boxes and the shop; the level is the number of chapters cleared
    static ItemAmounts getBoxNormalLootListoOfEquips(int level);
    static ItemAmounts getBoxNormalLootListoOfOther(int level);
    static ItemAmounts getBoxNormalLootList(int level);
    static ItemAmounts getBoxLegendLootList();
    static ItemAmounts getBoxLegendPieceLootList();
    static ItemAmounts getBoxEggLootList();
    static ItemAmounts getBoxStoneLootList();
    static ItemAmounts getBoxStuffLootList(int level);
    static ItemAmounts getShopNormalLootList(int level);
    /// Kind 0 is ordinary equipment, 1 legends, 2 legend pieces.
    static ItemAmounts getBoxLoot(int level, int kind);
    /// Rolls which table one draw comes from.
    static ItemAmounts boxOriginList(int boxKind);
    static int getBoxItemOnce(int boxKind);
    static std::vector<int> getBoxList(int boxKind, int count);
    /// The tutorial's ten cards, half of them fixed.
    static ItemAmounts getGuideBoxLoot(int boxKind);

    // Pouches
    static ItemAmounts getGiftBoxLootList();
    /// The legends that a legend pouch can hold.
    static ItemAmounts getPouchLegendLootList();
    static ItemAmounts getLegendPouchLootList();
    static ItemAmounts getSoulStonePouchLootList();

    // What a dungeon run pays for the floors passed
    static int getDungeonLootStoneNumberFinal(int floors);
    static int getDungeonLootLegendPieceFinal(int floors);
    static int getDungeonLootGoldFinal(int floors);
    static int getDungeonLootDiamondFinal(int floors);
    static int getDungeonLootPageFinal(int floors);
    static ItemAmounts getDungeonLootGoodsFinal(int floors);
};
