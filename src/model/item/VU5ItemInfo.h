#pragma once

#include "app/Engine.h"
#include "app/ids/EquipIds.h"
#include "app/ids/IdTests.h"
#include "app/ids/ItemIds.h"
#include "tables/data/ItemAmount.h"

class VU5ItemStruct;

/// Where a piece of equipment comes from, which decides how good it is likely to be.
namespace lootSource {
constexpr int None = -1;
constexpr int Battle = 0;
constexpr int QuickBattle = 1;
constexpr int Opened = 2;  ///< Boxes, the bag and the smithy.
constexpr int Granted = 3; ///< Purchases and rewards.
} // namespace lootSource

/// Which box was opened, and whether for one draw or for many.
namespace openedBox {
constexpr int None = -1;
constexpr int OneStuff = 1;
constexpr int ManyStuffs = 2;
constexpr int OneEquip = 3;
constexpr int ManyEquips = 4; ///< Its last piece is always purple.
constexpr int OneStone = 5;
constexpr int ManyStones = 6;
} // namespace openedBox

/// The item catalogue. An item id alone tells what kind of thing it is; from it the catalogue gives names, pictures,
/// prices and crafting costs. It also rolls new equipment and turns loot into the records sent to the server.
class VU5ItemInfo : public Ref {
public:
    // Kinds of ids
    static bool isEquip(int id) { return isBetween(id, 0, item::SoulStoneBase - 1); }
    static bool isCanBeUse(int id) { return isEquip(id); }
    static bool isMusic(int id) { return isBetween(id, item::FireSong, item::NightSong); }
    static bool isContract(int id) { return isBetween(id, item::WhiteContract, item::MagicContract); }
    static bool isLegendEquip(int id);
    /// An awakened legend.
    static bool isLegendHighEquip(int id);
    static bool isGodEquip(int id);
    static bool isStone(int id);
    static bool isGoods(int id);
    /// An item to use in battle.
    static bool isTools(int id) { return isBetween(id, item::GoldScroll, item::ReviveGlyph); }
    static bool isSpecialPiece(int id) { return isBetween(id, item::ArtisanKey, item::SoulStonePouch); }
    static bool isDragonEgg(int id) { return isBetween(id, item::WhiteEgg, item::MagicEgg); }
    static bool isStuffs(int id) { return isBetween(id, item::FirstStuff, item::PieceBase - 1); }
    static bool isPiece(int id);
    /// A currency.
    static bool isResource(int id);
    /// A whole unit given as a reward: the negated id of its soul stone.
    static bool isTowerSource(int id);
    static bool isTakeSpace(int id);
    static bool isStackable(int id);
    static int getItemMoldId(int id);
    static int getItemMulti(int id) { return isEquip(id) ? 0 : 1; }
    /// The awakened form of a legend; -1 for anything else.
    static int getLegendHighIndex(int id);
    static int getStuffsQuality(int id);

    // Names and pictures
    /// The id that goes with a built-in name, or -1.
    static int getItemIndex(std::string_view name);
    /// The built-in name, whatever the language.
    static std::string getItemNameBasic(int id);
    static std::string getItemName(int id);
    static std::string getItemDescribe(int id);
    static std::string getQualityName(int quality);
    static std::string getStuffsTypeName();
    /// The icon of a currency; empty for anything else.
    static std::string getResourceImage(int id);
    static std::string getImagePath(int id);
    /// The picture in item grids, where an awakened legend looks like its base.
    static std::string getItemPicture(int id);
    /// Whether the icon carries a badge, and which.
    static bool isStoneIconVisible(int id);
    static std::string getStonePicture(int id);

    // Buying and selling
    static int getItemCostByGold(int id);
    static int getItemCostByDiamond(int id);
    /// In arena coins and in world-boss coins.
    static int getItemCostByPCoin(int id);
    static int getItemCostByBCoin(int id);
    static int getSellPrice(const VU5ItemStruct& record);
    static int getGoodsSellPrice(int id);
    static int getEquipSellPrice();
    static int getSellHonorPrice(int id);
    static std::vector<int> getShopLegendEquipsPiece();

    // Composing and the smithy
    /// How many pieces make a legend, a soul diamond and a legend pouch.
    static int getLegendComplex(int legendId);
    static int soulComplexNum();
    static int pouchComplexNum();
    static ItemAmounts getEquipResolveSuffs(int quality);
    static ItemAmounts getEquipMagicCostStuffs(int quality);
    static int getEquipMagicCostGold(int quality);
    static int getEquipMagicCostDiamond(int quality);
    static ItemAmounts getEquipWashCostStuffs(int quality);
    static int getEquipWashCostGold(int quality);
    static int getEquipWashCostDiamond(int quality);
    static int getEquipAwakeCostDiamond();
    static ItemAmounts getEquipAwakeCostGoods();
    static std::vector<int> getGodEquips();
    /// The three legends that a god equipment is forged from.
    static std::vector<int> getGodEquipFormula(int godId);
    static ItemAmounts getGodEquipComposeCostGoods();

    // Dragon food
    static int getDragonCorrespondeEggType(int dragonId);
    static int getDragonCorrespondeContractType(int dragonId);
    static int getItemExpValue(int id);
    static int getItemMoodValue(int id);
    static int getStuffMoodType(int id);
    static bool isStuffDragonLike(int dragonId, int stuffId);

    // Rolling equipment. `extra` is one of openedBox.
    static int setItemQuality(int id, int source, int difficulty, int extra);
    /// A new piece with rolled properties; a negative quality is rolled as well.
    static Strong<VU5ItemStruct> packEquip(int id, int source, int difficulty, int extra, int quality);
    /// A task's prize, whose properties are never worth nothing.
    static Strong<VU5ItemStruct> packEquipForTask(int id, int quality);
    /// The properties that a piece may roll.
    static std::vector<int> getProperPool(int kind, int id);
    /// Draws properties out of the pool.
    static std::vector<int> getProperFromPool(std::vector<int>& pool, int count);
    /// The points that a piece has to spend on a property, and what one unit of a property costs.
    static float getBonusBasic(int id);
    static float getProperBonusCost(int property);
    static float getBonusPoint(int id, int quality, int property);

    /// Turns "id:count,id:count" into the records that the bag has room for, with equipment rolled and stacks merged:
    /// "id;mold;count;multi;addition;quality", joined by commas.
    std::string reckonLoots(const std::string& lootText, int source, int difficulty, int extra);

    std::string lastLootText; ///< Every record of the last reckoning, currencies and overflow included.
};
