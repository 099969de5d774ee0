// What the boxes, the pouches, the shop and the dungeon hold.

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/LootLists.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/data/Lookup.h"
#include "util/VU5Dice.h"

#include <span>

using namespace item;

namespace {

/// The weight of each family of weapons and armour, and the tier that each box level holds.
constexpr int familyWeights[] = {30, 20, 20, 20, 50, 70, 50, 20, 20, 40, 70, 70};
// Added to the first id of a family: level 5 gives tier 3. Levels past 11 keep tier 5.
constexpr int tierByLevel[] = {0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5};

// The order matters, because stuffCountByLevel takes a number of them from the front: level 4
// holds the first five, RaptorFur to TreasureMap.
constexpr int boxStuffs[] = {RaptorFur,     MagicPea,  FaerieEgg,  GluttonEye, TreasureMap,
                             ProphecyStone, SilkScarf, FalconClaw, GlassBead,  GhostBone};
// No count may exceed the length of boxStuffs, since first() requires that many entries to exist.
constexpr int stuffCountByLevel[] = {1, 2, 3, 4, 5, 6, 6, 7, 8, 8, 9, 10};

/// Special equipment and its weights, from a level on.
struct Stock {
    // Entries must stand in rising order of this level, as the last one that fits wins.
    int fromLevel;
    // Pairs of id and weight, not id and count. The list does not own them; they last because the
    // stocks themselves are static.
    std::initializer_list<ItemAmount> table;
};

// Each entry replaces the one before as a whole, and levels in between share the lower one: level
// 4 uses the entry of 3, levels 6 and 7 that of 5.
const Stock boxStock[] = {
    {0, {{6500, 20}, {7000, 20}, {7500, 30}, {9500, 30}, {15000, 40}, {15001, 40}, {15002, 40}}},
    {1, {{6501, 20}, {7001, 20}, {7501, 30}, {9501, 30}, {15003, 40}, {15004, 40}, {15005, 40}}},
    {2,
     {{6502, 20},
      {7002, 20},
      {7502, 30},
      {9502, 30},
      {15006, 40},
      {15007, 40},
      {15008, 40},
      {8500, 20},
      {8000, 20},
      {9000, 20},
      {6000, 20}}},
    {3,
     {{6502, 20},
      {7002, 20},
      {7503, 30},
      {9502, 30},
      {15009, 20},
      {15010, 20},
      {15011, 20},
      {15006, 20},
      {15007, 20},
      {15008, 20},
      {8500, 20},
      {8000, 20},
      {9000, 20},
      {6000, 20}}},
    {5,
     {{6503, 20},
      {7003, 20},
      {7504, 30},
      {9503, 30},
      {15009, 40},
      {15010, 40},
      {15011, 40},
      {8001, 20},
      {9001, 20},
      {8501, 20},
      {6001, 20}}},
    {8,
     {{6002, 20},
      {6504, 20},
      {7004, 20},
      {7505, 30},
      {8002, 20},
      {8502, 20},
      {9002, 20},
      {9504, 30},
      {15012, 40},
      {15013, 40},
      {15014, 40}}},
    {11,
     {{6003, 20},
      {6505, 20},
      {7005, 20},
      {7506, 30},
      {8003, 20},
      {8503, 20},
      {9003, 20},
      {9505, 30},
      {15015, 40},
      {15017, 40},
      {15016, 40}}},
};

constexpr int LastShopLevel = 6;
const Stock shopStock[] = {
    {0, {{6500, 20}, {7000, 20}, {7500, 30}, {9500, 30}}},
    {1, {{6501, 20}, {7001, 20}, {7501, 30}, {9501, 30}}},
    {2, {{6502, 20}, {7002, 20}, {7502, 30}, {9502, 30}, {8500, 20}, {8000, 20}, {9000, 20}, {6000, 20}}},
    {3,
     {{6502, 20},
      {7002, 20},
      {7503, 30},
      {9502, 30},
      {15006, 20},
      {15007, 20},
      {15008, 20},
      {8500, 20},
      {8000, 20},
      {9000, 20},
      {6000, 20}}},
    {5, {{6503, 20}, {7003, 20}, {7504, 30}, {9503, 30}, {8001, 20}, {9001, 20}, {8501, 20}, {6001, 20}}},
};

// Feeds the stone box, the gift box and the pouch with whole legends and the equipment box with
// pieces, so an id added here shows up in all of them.
constexpr int boxLegends[] = {
    WarFire,         MirrorLance,    BloodRageAxe,   BloodCurseAxe,    StormHand,      FeatherBow,      FangStaff,
    CloudBreaker,    PracticeLute,   TirelessArmour, DeathWatch,       ShadowCreed,    ForesightRobe,   DuelShield,
    DemonBloodArrow, RocFeather,     Spark,          GoldenGoose,      Salvation,      ButterflyMirror, EternalFire,
    Phylactery,      FlameHair,      ThunderSeal,    NecessaryEvil,    BambooViper,    SandShadow,      NineLives,
    MercyRobe,       AngelsGift,     HolySoulStaff,  DeathEye,         SwordGuard,     StarGrip,        LuckyBeastCharm,
    HolyBeastStaff,  JudgementStaff, TwinShadows,    ShadowScroll,     ThiefGodBracer, RedHare,         ForgeHammer,
    CondemningLight, DeepFang,       NetherPact,     BladeFeatherCloak};
constexpr int legendsOnlyWhole[] = {RedHare, ForgeHammer, DeepFang, NetherPact};

ItemAmounts stockWithSongs(std::span<const Stock> stocks, int level) {
    ItemAmounts table;
    for (const Stock& stock : stocks)
        if (level >= stock.fromLevel)
            table = stock.table;
    // A level below the first entry, such as -1, has no table and must not get the songs alone.
    if (!table.empty())
        for (int song = FireSong; song <= NightSong; ++song)
            table.push_back({song, 4});
    return table;
}

/// The last entry holds for all higher levels.
int atLevel(std::span<const int> byLevel, int level) {
    // std::min<size_t> would turn a negative level into a huge number and pick the last entry, so
    // callers rule negative levels out beforehand.
    return byLevel[std::min<size_t>(level, byLevel.size() - 1)];
}

// Ignores the weights, and the list must not be empty. The entry keeps its weight, which callers
// hand out as a count, so this suits lists weighted 1.
ItemAmount pickAny(const ItemAmounts& list) {
    return list[VU5Dice::below(static_cast<int>(list.size()))];
}

std::vector<int> classAndHeroStones() {
    std::vector<int> stones;
    for (int unitId = 0; unitId < unit::TowerCount; ++unitId)
        if (VU5TowerInfo::getTowerType(unitId) > towerType::Middle && VU5TowerInfo::canUseInThisVersion(unitId))
            stones.push_back(soulStoneOf(unitId));
    return stones;
}

/// The dragon knight's first gift makes eggs more common.
bool findsMoreEggs() {
    return towerInfo().getGiftLevel(unit::DragonKnight) >= 1;
}

ItemAmounts rollStuffBox() {
    // One roll picks the table: out of 1000, 775 go to class stuffs, 130 to stones, 15 to eggs and
    // 80 to other stuffs. The dragon knight's gift lowers the first two limits by 5, which makes
    // it 770, 130, 20 and 80.
    const int roll = VU5Dice::below(1000);
    const int extraEggs = findsMoreEggs() ? 5 : 0;
    if (roll < 775 - extraEggs)
        return weighted({FighterStuff, ArcherStuff, MageStuff, PriestStuff, RogueStuff}, 100);
    if (roll < 905 - extraEggs)
        return VU5LootData::getBoxStoneLootList();
    if (roll < 920)
        return VU5LootData::getBoxEggLootList();
    return VU5LootData::getBoxStuffLootList(chapterInfo().getChapterPassNum());
}

ItemAmounts rollEquipBox() {
    // This separate throw comes first, so the shares below apply only to boxes that miss it.
    if (VU5Dice::dice100(19))
        return weighted({GoldScroll, MoonStone, EternalIce, BloodTotem, HealingTome, GoblinBomb, ReviveGlyph}, 20);

    const int roll = VU5Dice::below(1000);
    const int piecesUpTo = techInfo().isLearnt(tech::TreasureRaider) ? 80 : 50;
    const int soulsUpTo = piecesUpTo + 7;
    // Each limit builds on the one before, so wider shares take only from the normal equipment:
    // 50, 7, 18 and 925 out of 1000 without bonuses, 80, 7, 25 and 888 with both.
    const int eggsUpTo = soulsUpTo + (findsMoreEggs() ? 25 : 18);
    if (roll < piecesUpTo)
        return VU5LootData::getBoxLegendPieceLootList();
    if (roll < soulsUpTo)
        return weighted({BlazingSoul}, 100);
    if (roll < eggsUpTo)
        return VU5LootData::getBoxEggLootList();
    return VU5LootData::getBoxNormalLootList(chapterInfo().getChapterPassNum());
}

ItemAmounts rollStoneBox() {
    // The roll has 984 outcomes: 900 for unit stones, 4 for legends, 15 for a pouch piece or
    // BlazingSoul, 40 for eggs and the remaining 25 for SoulDiamond.
    const int roll = VU5Dice::below(984);
    if (roll < 900)
        return weighted(classAndHeroStones(), 100);
    if (roll < 904)
        return VU5LootData::getBoxLegendLootList();
    if (roll < 919)
        return weighted({VU5Dice::dice100(70) ? LegendPouchPiece : BlazingSoul}, 100);
    if (roll < 959)
        return VU5LootData::getBoxEggLootList();
    return weighted({SoulDiamond}, 100);
}

constexpr int LastPayingFloor = 40;

// Counts the milestones at or below the given floor: 12 floors pass two of 5, 10, 20, 30 and 40.
int floorsReached(int floors, std::initializer_list<int> milestones) {
    return static_cast<int>(std::ranges::count_if(milestones, [floors](int floor) { return floor <= floors; }));
}

int goldOfFloor(int floor) {
    if (floor < 10)
        return 300;
    if (floor < 20)
        return 500;
    return floor <= 30 ? 800 : 1000;
}

} // namespace

ItemAmounts VU5LootData::getBoxNormalLootListoOfEquips(int level) {
    ItemAmounts table;
    // Keeps a negative level away from atLevel; the table then stays empty.
    if (level >= 0)
        for (int family = 0; family < std::ssize(familyWeights); ++family)
            table.push_back({family * IdsPerEquipFamily + atLevel(tierByLevel, level), familyWeights[family]});
    return table;
}

ItemAmounts VU5LootData::getBoxNormalLootListoOfOther(int level) {
    return stockWithSongs(boxStock, level);
}

ItemAmounts VU5LootData::getBoxNormalLootList(int level) {
    // Both lists are drawn from together, so a weight changed in one shifts the chances of the
    // other.
    return getBoxNormalLootListoOfEquips(level) + getBoxNormalLootListoOfOther(level);
}

ItemAmounts VU5LootData::getBoxLegendLootList() {
    return weighted(boxLegends, 1);
}

ItemAmounts VU5LootData::getBoxLegendPieceLootList() {
    ItemAmounts table;
    for (int legend : boxLegends)
        if (!listHas(legendsOnlyWhole, legend))
            table.push_back({pieceOf(legend), 1});
    return table;
}

ItemAmounts VU5LootData::getBoxEggLootList() {
    // The weights add up to 14, so a white egg has 5 chances in 14 and a magic egg one.
    return {{WhiteEgg, 5}, {FireEgg, 3}, {FrostEgg, 3}, {ShadowEgg, 2}, {MagicEgg, 1}};
}

ItemAmounts VU5LootData::getBoxStoneLootList() {
    ItemAmounts table;
    // Needs the unit ids from Fighter to Rogue to be consecutive.
    for (int unitId = unit::Fighter; unitId <= unit::Rogue; ++unitId)
        table.push_back({soulStoneOf(unitId), 1});
    return table;
}

ItemAmounts VU5LootData::getBoxStuffLootList(int level) {
    return level < 0 ? ItemAmounts{} : weighted(std::span{boxStuffs}.first(atLevel(stuffCountByLevel, level)), 1);
}

ItemAmounts VU5LootData::getShopNormalLootList(int level) {
    return level <= LastShopLevel ? stockWithSongs(shopStock, level) : ItemAmounts{};
}

ItemAmounts VU5LootData::getBoxLoot(int level, int kind) {
    switch (kind) {
    case 0: return getBoxNormalLootList(level);
    case 1: return getBoxLegendLootList();
    case 2: return getBoxLegendPieceLootList();
    default: return {};
    }
}

// Rolls anew on each call, so two calls for the same box may return different tables; getBoxList
// relies on that by asking once per item.
ItemAmounts VU5LootData::boxOriginList(int boxKind) {
    switch (boxKind) {
    case StuffBox: return rollStuffBox();
    case EquipBox: return rollEquipBox();
    case StoneBox: return rollStoneBox();
    default: return {};
    }
}

int VU5LootData::getBoxItemOnce(int boxKind) {
    return processLoot(boxOriginList(boxKind));
}

std::vector<int> VU5LootData::getBoxList(int boxKind, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(getBoxItemOnce(boxKind));
    return ids;
}

ItemAmounts VU5LootData::getGuideBoxLoot(int boxKind) {
    constexpr int FixedStone = soulStoneOf(unit::Wizard);
    ItemAmounts cards;
    // A Wizard stone is thrown back and drawn again, so that the four added below are the only
    // ones among the ten cards.
    while (cards.size() < 5)
        if (const int id = getBoxItemOnce(boxKind); id != FixedStone)
            cards.push_back({id, 1});
    return cards + weighted({FixedStone, FixedStone, FixedStone, FixedStone, SoulDiamond}, 1);
}

ItemAmounts VU5LootData::getGiftBoxLootList() {
    ItemAmounts gifts;
    // Amounts are counts here, not weights: below(3) adds 0 to 2, which makes 9 to 11 pieces.
    if (VU5Dice::dice100(60))
        gifts.push_back({LegendPouchPiece, 9 + VU5Dice::below(3)});
    else
        gifts.push_back({SoulStonePouch, 1});
    if (VU5Dice::dice1000(15))
        gifts.push_back(pickAny(getBoxLegendLootList()));
    return gifts;
}

ItemAmounts VU5LootData::getPouchLegendLootList() {
    return getBoxLegendLootList() + weighted({WindForce, Midnight}, 1);
}

ItemAmounts VU5LootData::getLegendPouchLootList() {
    return {pickAny(getPouchLegendLootList()), {RelicShard, 3}};
}

ItemAmounts VU5LootData::getSoulStonePouchLootList() {
    // getProperFromPool takes its pool by non-const reference, so it needs a named list of its
    // own.
    std::vector<int> candidates = classAndHeroStones();
    const ItemAmounts stones = weighted(VU5ItemInfo::getProperFromPool(candidates, 8), 3);
    return stones + ItemAmounts{{SoulDiamond, 2}, {TrainingBook, 2 + VU5Dice::below(2)}};
}

int VU5LootData::getDungeonLootStoneNumberFinal(int floors) {
    return floorsReached(floors, {5, 10, 20, 30, 40});
}

int VU5LootData::getDungeonLootLegendPieceFinal(int floors) {
    return floorsReached(floors, {15, 25, 35});
}

int VU5LootData::getDungeonLootGoldFinal(int floors) {
    int gold = 0;
    // 12 floors pay nine times 300 and three times 500, which makes 4200. Floors past 40 add
    // nothing.
    for (int floor = 1; floor <= std::min(floors, LastPayingFloor); ++floor)
        gold += goldOfFloor(floor);
    // Multiplying before dividing keeps the extra tenth in whole numbers: 4200 becomes 4620.
    return techInfo().isLearnt(tech::DungeonGold) ? gold * 11 / 10 : gold;
}

int VU5LootData::getDungeonLootDiamondFinal(int floors) {
    return 50 * floorsReached(floors, {5, 10, 20, 25, 30, 35, 40});
}

int VU5LootData::getDungeonLootPageFinal(int floors) {
    return floorsReached(floors, {5, 10, 15, 20, 25, 30, 35, 40});
}

ItemAmounts VU5LootData::getDungeonLootGoodsFinal(int floors) {
    ItemAmounts goods;
    // Every fifth floor adds entries, and repeats are not merged: 12 floors give a VoidShard, then
    // another VoidShard and a RelicShard.
    for (int floor = 5; floor <= std::min(floors, LastPayingFloor); floor += 5) {
        if (isOneOf(floor, 20, 40))
            goods.insert(goods.end(), {{TrainingBook, 1}, {LegendPouchPiece, 1}});
        goods.push_back({VoidShard, 1});
        if (isOneOf(floor, 10, 30, 40))
            goods.push_back({RelicShard, 1});
    }
    return goods;
}
