// The catalogue: kinds, names, descriptions and pictures.

#include "model/item/VU5ItemInfo.h"

#include "app/VU5Global.h"
#include "model/equip/VU5EquipModel.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "tables/data/ItemNames.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

using namespace item;

namespace {

constexpr int SoulStoneSuffixText = 186;
constexpr int CommonQualityText = 214;
// The names from Green to Legend are consecutive texts starting here; getQualityName relies on
// that.
constexpr int GreenQualityText = 683;
constexpr int StuffTypeText = 687;
constexpr int NoDescriptionText = 838;
constexpr int PieceSuffixText = 976;
constexpr int TenShardsText = 1369;
constexpr int EightShardsText = 1370;
constexpr int PouchPieceText = 1371;

// Row 0 of the goods table belongs to this id, so id 40012 reads row 12.
constexpr int FirstGoodsId = 40000;
constexpr int AnySoulStone = 20999; ///< These two stand for a stone or a piece that is yet to be drawn.
constexpr int AnyLegendPiece = PieceBase;

// Base forms only. An id added here also turns the id after it into an awakened legend, because
// isLegendHighEquip looks for id - 1 in this list.
constexpr int legends[] = {
    WarFire,      GhostFire,      SwordGuard,     CondemningLight, MirrorLance,     BloodRageAxe,      BloodCurseAxe,
    StormHand,    ForgeHammer,    FeatherBow,     WindForce,       FangStaff,       AngelsGift,        HolySoulStaff,
    StarGrip,     HolyBeastStaff, JudgementStaff, SandShadow,      TwinShadows,     DeepFang,          CloudBreaker,
    PracticeLute, TirelessArmour, DeathWatch,     ShadowCreed,     NineLives,       BladeFeatherCloak, ForesightRobe,
    MercyRobe,    Midnight,       RedHare,        DuelShield,      DemonBloodArrow, BambooViper,       DeathEye,
    RocFeather,   Spark,          GoldenGoose,    ShadowScroll,    ThiefGodBracer,  Phylactery,        FlameHair,
    ThunderSeal,  NecessaryEvil,  Salvation,      ButterflyMirror, EternalFire,     LuckyBeastCharm,   NightHunt,
    MoonBlessing, HopeLantern,    NoviceRing,     SafetyHelmet,    NetherPact};

struct Currency {
    int id;
    int nameText;
    std::string_view icon;
    std::string_view description{};
};

/// The event coin is missing here: the server names it and picks its icon.
constexpr Currency currencies[] = {
    {Gold, 422, "new_res_icon1.png", "游戏中的基本货币，用途广泛"},
    {Diamond, 423, "new_res_icon2.png", "游戏中的高级货币，总能帮你买到想要的东西"},
    {TechPoint, 1424, "resultpAchieveTechPoint.png", "用于解锁科技的稀有货币，获得途径很少"},
    {PvpCoin, 424, "new_res_icon5.png", "登上各类排行榜后可以获得的高级货币，可以在商店中购买稀有物品"},
    {Food, 1197, "new_res_icon6.png", "挑战副本需要消耗体力，可以通过钻石购买、好友赠送、活动领取等方式获得"},
    {item::Key, 425, "key_Icon1.png", "用于打开灵魂石宝箱的必需物品，可以通过钻石购买获得"},
    {TableCoin, 1425, "new_res_icon8.png"},
    {LostPage, 1426, "new_res_icon7.png", "记录着远古仪式秘密的神秘书页，写满了奇怪的符文"},
    {ResearchCoin, 1427, "new_res_icon11.png", "用于科技解锁的高级货币，每周获取数量有限"},
    {WorldCoin, 1423, "new_res_icon12.png"},
};

// Null for an id outside the table, ShopCoin among them, so callers test the pointer before using
// it.
const Currency* findCurrency(int id) {
    return findRow(currencies, &Currency::id, id);
}

// The range ends before SoulDiamond, which belongs to no unit; within it, id - SoulStoneBase is
// the unit's id.
bool isUnitStone(int id) {
    return isBetween(id, SoulStoneBase, SoulDiamond - 1);
}

/// A piece that composes into the item PieceBase below it.
bool isPieceOfItem(int id) {
    // BlazingSoul is a piece without such an item, so it must not reach code that subtracts
    // PieceBase.
    return VU5ItemInfo::isPiece(id) && id != BlazingSoul;
}

std::string unitNameOfStone(int id) {
    const VU5UnitModel* model = global().getModel(id - SoulStoneBase);
    return model ? model->name : "";
}

std::string shardsOf(const std::string& name, int suffixText) {
    return global().language == VU5LanguageType::English ? "Shards of" + name : name + allText(suffixText);
}

std::string equipName(int id) {
    return findText(textTable::EquipName, id).value_or("");
}

/// The two halves of a goods row "name||description".
std::pair<std::string, std::optional<std::string>> goodsTexts(int id) {
    const std::string row = findText(textTable::Goods, id - FirstGoodsId).value_or("");
    const size_t bars = row.find("||");
    // "Egg" alone has no description, while "Egg||" has an empty one. getItemDescribe replaces
    // only the former with its general text.
    if (bars == std::string::npos)
        return {row, std::nullopt};
    return {row.substr(0, bars), row.substr(bars + 2)};
}

// An empty result tells getItemName to use the built-in name. The order of the tests matters where
// a special id needs an answer before a wider rule.
std::string translatedName(int id) {
    if (isUnitStone(id)) {
        const std::string unitName = unitNameOfStone(id);
        return unitName.empty() ? "" : shardsOf(unitName, SoulStoneSuffixText);
    }
    // Only SoulDiamond and its shard get this far; they go by their built-in names.
    if (VU5ItemInfo::isStone(id))
        return "";
    if (VU5ItemInfo::isEquip(id))
        return equipName(id);
    // The pouch piece has a text of its own, so it is settled before the rule that names a piece
    // after the equipment PieceBase below it.
    if (id == LegendPouchPiece)
        return allText(PouchPieceText);
    if (isPieceOfItem(id))
        return shardsOf(equipName(id - PieceBase), PieceSuffixText);
    if (id == ShopCoin)
        return playerInfo().coinName;
    if (const Currency* currency = findCurrency(id))
        return allText(currency->nameText);
    // Takes whatever matched no kind above, BlazingSoul included.
    return goodsTexts(id).first;
}

std::string describeStone(int id) {
    // The text changes from ten shards to eight once the SoulDiamond technology is learnt.
    if (id == SoulDiamondShard)
        return allText(techInfo().isLearnt(tech::SoulDiamond) ? EightShardsText : TenShardsText);
    if (id == SoulDiamond)
        return "可以充当任何职业(英雄)的灵魂石,又被称为万能灵魂石";

    std::string text = "用来解锁和强化" + unitNameOfStone(id);
    // Only stones of units beyond the Base type get this sentence, and its number comes from
    // soulComplexNum instead of being written into the text.
    if (VU5TowerInfo::getTowerType(id - SoulStoneBase) != towerType::Base)
        text += formatText("，分解可获得灵魂宝钻碎片（%d个宝钻碎片可合成灵魂宝钻）", VU5ItemInfo::soulComplexNum());
    return text;
}

std::optional<std::string> describePiece(int id) {
    if (id == LegendPouchPiece)
        return formatText("将%d个传说百宝袋碎片合成1个传说百宝袋。", VU5ItemInfo::pouchComplexNum());
    if (const VU5EquipModel* legend = global().getEquipMod(id - PieceBase))
        return formatText("收集%d枚碎片可以合成%s", VU5ItemInfo::getLegendComplex(legend->itemId), legend->name);
    return std::nullopt;
}

/// An awakened legend shares picture and description with its base.
int unawakened(int id) {
    // Relies on the awakened form having the id right after its base: for a legend N, id N + 1
    // becomes N. Other ids pass unchanged.
    return VU5ItemInfo::isLegendHighEquip(id) ? id - 1 : id;
}

// Nothing and an empty string differ: nothing makes getItemDescribe show the general text, an
// empty string is shown as it is.
std::optional<std::string> ownDescription(int id) {
    if (VU5ItemInfo::isStone(id))
        return describeStone(id);
    if (isPieceOfItem(id))
        return describePiece(id);
    if (VU5ItemInfo::isGoods(id) || VU5ItemInfo::isSpecialPiece(id) || VU5ItemInfo::isStuffs(id))
        return goodsTexts(id).second;
    if (VU5ItemInfo::isEquip(id))
        return findText(textTable::EquipDes, unawakened(id)).value_or("");
    if (const Currency* currency = findCurrency(id); currency && !currency->description.empty())
        return std::string{currency->description};
    return std::nullopt;
}

} // namespace

bool VU5ItemInfo::isLegendEquip(int id) {
    return listHas(legends, id);
}

bool VU5ItemInfo::isLegendHighEquip(int id) {
    return id > 0 && isLegendEquip(id - 1);
}

bool VU5ItemInfo::isGodEquip(int id) {
    return listHas(getGodEquips(), id);
}

bool VU5ItemInfo::isStone(int id) {
    return isUnitStone(id) || isOneOf(id, SoulDiamond, SoulDiamondShard);
}

bool VU5ItemInfo::isGoods(int id) {
    return isBetween(id, HonorMedal, FirstStuff - 1) && !isSpecialPiece(id);
}

bool VU5ItemInfo::isPiece(int id) {
    return id == BlazingSoul || isBetween(id, pieceOf(WarFire), pieceOf(PieceBase - 1));
}

bool VU5ItemInfo::isResource(int id) {
    // ShopCoin is tested by itself because it has no row in the currency table.
    return id == ShopCoin || findCurrency(id);
}

bool VU5ItemInfo::isTowerSource(int id) {
    // The base has to be taken off a negated id: unit 7 arrives as -(SoulStoneBase + 7), adding
    // the base leaves -7, and the minus sign makes it 7.
    return id < 0 && VU5TowerInfo::canUseInThisVersion(-(id + SoulStoneBase));
}

bool VU5ItemInfo::isTakeSpace(int id) {
    // Works by exclusion, so an id of no known kind counts as taking space too.
    return !isStone(id) && !isPiece(id) && !isSpecialPiece(id);
}

bool VU5ItemInfo::isStackable(int id) {
    return !isTakeSpace(id) || isGoods(id) || isStuffs(id) || isResource(id);
}

int VU5ItemInfo::getItemMoldId(int id) {
    // LootRecord::text writes this number as the second field of a record.
    return isTakeSpace(id) ? 10 : 20;
}

int VU5ItemInfo::getLegendHighIndex(int id) {
    return isLegendEquip(id) ? awakened(id) : None;
}

int VU5ItemInfo::getStuffsQuality(int id) {
    if (isBetween(id, FighterStuff, RogueStuff))
        return quality::Blue;
    // GhostBone must be named by itself: it directly follows the Legend range below, which stops
    // one id short of it.
    if (isBetween(id, GluttonEye, TreasureMap) || id == GhostBone)
        return quality::Purple;
    return isBetween(id, FirstClassToken, GhostBone - 1) ? quality::Legend : quality::White;
}

int VU5ItemInfo::getItemIndex(std::string_view name) {
    if (const ItemName* row = findRow(itemNames(), &ItemName::name, name))
        return row->id;
    logWarning("No item is named {}", name);
    return None;
}

std::string VU5ItemInfo::getItemNameBasic(int id) {
    const ItemName* row = findRow(itemNames(), &ItemName::id, id);
    return row ? std::string{row->name} : "";
}

std::string VU5ItemInfo::getItemName(int id) {
    const std::string name = translatedName(id);
    return name.empty() ? getItemNameBasic(id) : name;
}

std::string VU5ItemInfo::getItemDescribe(int id) {
    const std::optional<std::string> description = ownDescription(id);
    return description ? *description : allText(NoDescriptionText);
}

std::string VU5ItemInfo::getQualityName(int quality) {
    if (quality == quality::White)
        return allText(CommonQualityText);
    // Green itself gives text 683 and the next quality 684; a value that fits no case ends in an
    // empty name.
    if (isBetween(quality, quality::Green, quality::Legend))
        return allText(GreenQualityText + quality - quality::Green);
    return quality == quality::God ? "神器" : "";
}

std::string VU5ItemInfo::getStuffsTypeName() {
    return allText(StuffTypeText);
}

std::string VU5ItemInfo::getResourceImage(int id) {
    if (id == ShopCoin)
        return formatText("shopIcon%d.png", playerInfo().getEcoinIcon());
    const Currency* currency = findCurrency(id);
    return currency ? std::string{currency->icon} : "";
}

std::string VU5ItemInfo::getImagePath(int id) {
    if (isResource(id))
        return getResourceImage(id);
    // A piece borrows the picture of its item: the piece of equipment N shows the itemPic file
    // numbered N.
    return formatText("itemPic%d.png", isPieceOfItem(id) ? id - PieceBase : id);
}

std::string VU5ItemInfo::getItemPicture(int id) {
    // Both placeholders must be caught before getImagePath, which would build a file name from
    // their ids.
    if (id == AnySoulStone)
        return "new_res_icon9.png";
    if (id == AnyLegendPiece)
        return "new_res_icon10.png";
    return getImagePath(unawakened(id));
}

bool VU5ItemInfo::isStoneIconVisible(int id) {
    return isUnitStone(id) || isPieceOfItem(id) || isStuffs(id);
}

std::string VU5ItemInfo::getStonePicture(int id) {
    // Anything that is neither piece nor stuff gets the hero stone, so the answer counts only
    // where isStoneIconVisible holds.
    if (isPieceOfItem(id))
        return "legendPiece.png";
    return isStuffs(id) ? "stuffPic.png" : "heroStone.png";
}
