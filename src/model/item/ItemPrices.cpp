// What items cost and sell for, what the smithy asks, and what they are worth as dragon food.

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/data/Lookup.h"

using namespace item;

namespace {

// Exceptions to the flat prices in getItemCostByGold. The other price tables work the same way: an
// id without a row gets the fallback its getter passes to valueFor.
constexpr IdValue goldPrices[] = {{DreamBottle, 500}, {HealingTome, 500}, {GoldScroll, 1800},  {MoonStone, 1200},
                                  {BloodTotem, 1200}, {EternalIce, 1000}, {BlazingSoul, 12000}};

constexpr IdValue diamondPrices[] = {{GoblinBomb, 15}, {ReviveGlyph, 30}};

constexpr IdValue pvpCoinPrices[] = {
    {WarFire, 2800},    {BloodRageAxe, 2800},    {CloudBreaker, 2800},  {ShadowCreed, 2800},     {MirrorLance, 2200},
    {Midnight, 2200},   {DuelShield, 2200},      {FlameHair, 2200},     {BloodCurseAxe, 2400},   {DeathWatch, 2400},
    {Spark, 2400},      {Phylactery, 2400},      {EternalFire, 2400},   {StormHand, 1800},       {RocFeather, 1800},
    {FangStaff, 2880},  {PracticeLute, 2880},    {ThunderSeal, 2880},   {TirelessArmour, 1600},  {ForesightRobe, 3500},
    {Salvation, 3500},  {DemonBloodArrow, 2000}, {NecessaryEvil, 2000}, {ButterflyMirror, 2000}, {GoldenGoose, 3200},
    {SoulDiamond, 500}, {HonorMedal, 200},       {TrainingBook, 100},   {TechPoint, 50},
};

constexpr IdValue worldCoinPrices[] = {
    {SoulDiamond, 100}, {VoidShard, 10}, {LegendPouchPiece, 20}, {item::Key, 40}, {TechPoint, 15}};

constexpr IdValue goodsSellPrices[] = {
    {SoulDiamond, 30000}, {BlazingSoul, 5000}, {GoldScroll, 800},  {MoonStone, 400},    {EternalIce, 600},
    {BloodTotem, 700},    {GoblinBomb, 1000},  {HealingTome, 350}, {ReviveGlyph, 2000}, {Pearl, 30000},
    {VoidDust, 60},       {VoidEssence, 120},  {VoidShard, 240},   {RelicShard, 5000},
};
// Serves goods without a row, stuffs of a quality without its own price, and getEquipSellPrice, so
// a change here moves all three.
constexpr int UsualSellPrice = 500;

// Keyed by the legend itself, not by its piece. A legend without a row takes 30.
constexpr IdValue piecesPerLegend[] = {
    {WarFire, 35},           {BloodRageAxe, 35},    {DeepFang, 35},        {CloudBreaker, 35},    {ShadowCreed, 35},
    {BladeFeatherCloak, 35}, {ThiefGodBracer, 35},  {LuckyBeastCharm, 35}, {NightHunt, 35},       {MoonBlessing, 35},
    {HopeLantern, 35},       {SafetyHelmet, 35},    {SwordGuard, 36},      {FangStaff, 36},       {HolySoulStaff, 36},
    {PracticeLute, 36},      {NineLives, 36},       {ThunderSeal, 36},     {CondemningLight, 38}, {NetherPact, 38},
    {MirrorLance, 28},       {Midnight, 28},        {RedHare, 28},         {DuelShield, 28},      {FlameHair, 28},
    {StormHand, 22},         {RocFeather, 22},      {ForgeHammer, 27},     {FeatherBow, 32},      {WindForce, 32},
    {StarGrip, 32},          {MercyRobe, 32},       {ShadowScroll, 32},    {JudgementStaff, 33},  {TwinShadows, 34},
    {TirelessArmour, 20},    {ForesightRobe, 45},   {Salvation, 45},       {DemonBloodArrow, 25}, {BambooViper, 25},
    {NecessaryEvil, 25},     {ButterflyMirror, 25}, {GoldenGoose, 40},
};

// Holds legend ids; getShopLegendEquipsPiece turns them into the pieces that the shop offers.
constexpr int shopLegends[] = {
    WarFire,        MirrorLance,     BloodRageAxe,   BloodCurseAxe, StormHand,     FeatherBow,      FangStaff,
    CloudBreaker,   PracticeLute,    TirelessArmour, DeathWatch,    ShadowCreed,   ForesightRobe,   RedHare,
    DuelShield,     DemonBloodArrow, RocFeather,     Spark,         GoldenGoose,   Salvation,       ButterflyMirror,
    EternalFire,    Phylactery,      FlameHair,      ThunderSeal,   NecessaryEvil, LuckyBeastCharm, HolyBeastStaff,
    JudgementStaff, TwinShadows,     ShadowScroll,   ThiefGodBracer};

/// What the smithy takes or gives, as the amount of each of its materials.
constexpr std::array smithyMaterials = {VoidDust, VoidEssence, VoidShard, TrainingBook, BlazingSoul};
using MaterialAmounts = std::array<int, smithyMaterials.size()>;

// Materials follow the order of smithyMaterials, and a short list leaves the rest at 0. The row
// {{5}, 100} means five VoidDust and 100 gold, without diamonds.
struct SmithyPrice {
    MaterialAmounts materials{};
    int gold = 0;
    int diamonds = 0;
};

/// Everything about an item that depends on its quality alone.
struct QualityValues {
    // These defaults answer for a quality without a row, and for columns that a row leaves out.
    // The last row stops after the wash price, so its stuff price and food values come from here.
    int equipSellPrice = 100;
    // What taking a piece apart gives back, in the order of smithyMaterials.
    MaterialAmounts resolveYield{};
    SmithyPrice enchant{};
    SmithyPrice wash{};
    int stuffSellPrice = UsualSellPrice;
    int foodExp = 0;
    int foodMood = 0;
};

// clang-format off
constexpr QualityValues qualityValues[] = {
    {  200, { 1},                {},                                 {},                          120},
    {  500, { 3},                {{  5},                100},        {{ 1},             20},      300},
    { 1000, { 5,  3},            {{ 15,   5},           500},        {{ 3,  1},        100},      500,   60,  1},
    { 2500, {10,  5,  2},        {{ 25,  15,  5},         0,  20},   {{ 5,  3,  1},      0,  5}, 1000,  300,  8},
    {30000, {20, 10,  5, 0,  4}, {{100,  50, 15, 3, 1},   0, 100},   {{20,  5,  3, 1},   0, 20}, 30000, 1500, 54},
    {50000, {50, 30, 15, 0, 10}, {{150, 100, 20, 6, 3},   0, 150},   {{40, 20, 10, 2},   0, 50}},
};
// clang-format on

QualityValues valuesOf(int quality) {
    // Hands back a copy, so an unknown quality can be answered with default values instead of a
    // null for each caller to test.
    const QualityValues* values = rowAt(qualityValues, quality);
    return values ? *values : QualityValues{};
}

// Leaves out materials with an amount of 0, so callers get just what is really paid or gained.
// {20, 10, 5, 0, 4} becomes four entries, without TrainingBook.
ItemAmounts listed(const MaterialAmounts& amounts) {
    ItemAmounts list;
    for (size_t i = 0; i < amounts.size(); ++i)
        if (amounts[i] > 0)
            list.push_back({smithyMaterials[i], amounts[i]});
    return list;
}

/// The fighter's third gift makes the smithy cheaper.
int smithyGold(int gold) {
    // Multiplies before dividing, since 9 / 10 alone is 0 in whole numbers. 500 gold becomes 450
    // and 20 becomes 18.
    return towerInfo().getGiftLevel(unit::Fighter) >= 3 ? gold * 9 / 10 : gold;
}

// A god piece and the three legends it is composed from. getGodEquips lists the pieces in the
// order of the table below.
struct GodFormula {
    int god;
    std::array<int, 3> legends;
};

constexpr GodFormula godFormulas[] = {
    {PrimalBlade, {WarFire, BloodRageAxe, SwordGuard}},
    {Longinus, {MirrorLance, BloodCurseAxe, SwordGuard}},
    {GlacierStaff, {FangStaff, StarGrip, EternalFire}},
    {StarChaser, {FeatherBow, MoonBlessing, BambooViper}},
    {RavenFeather, {ThiefGodBracer, CloudBreaker, ShadowCreed}},
    {LastStand, {TirelessArmour, DeathWatch, MercyRobe}},
    {DragonRobe, {ForesightRobe, MercyRobe, NineLives}},
    {NetherFruit, {DeathEye, BambooViper, DemonBloodArrow}},
    {AbyssGaze, {Salvation, ButterflyMirror, DeathEye}},
    {MoonChaser, {NightHunt, DemonBloodArrow, BambooViper}},
};

constexpr IdValue dragonEggs[] = {{unit::WhiteDragon, WhiteEgg},
                                  {unit::FrostDragon, FrostEgg},
                                  {unit::ShadowDragon, ShadowEgg},
                                  {unit::FireDragon, FireEgg},
                                  {unit::MagicDragon, MagicEgg}};
constexpr IdValue dragonContracts[] = {{unit::WhiteDragon, WhiteContract},
                                       {unit::FrostDragon, FrostContract},
                                       {unit::ShadowDragon, ShadowContract},
                                       {unit::FireDragon, FireContract},
                                       {unit::MagicDragon, MagicContract}};

/// An egg feeds like the best of stuffs.
QualityValues foodValues(int id) {
    // An egg is tested first and borrows the row of legend quality; anything else is judged by the
    // quality of the stuff.
    return valuesOf(VU5ItemInfo::isDragonEgg(id) ? quality::Legend : VU5ItemInfo::getStuffsQuality(id));
}

bool isClassOrHeroStone(int id) {
    // Depends on these soul stone ids running up to SoulDiamond without a gap. SoulDiamond itself
    // is left out and keeps its own rows in the coin tables.
    return isBetween(id, soulStoneOf(unit::HeavySwordman), SoulDiamond - 1);
}

bool isClassToken(int id) {
    // Tokens are recognised by quality, so any stuff given legend quality takes on their price and
    // their mood rule.
    return VU5ItemInfo::getStuffsQuality(id) == quality::Legend;
}

} // namespace

int VU5ItemInfo::getItemCostByGold(int id) {
    // A piece missing from the table costs 7000, any other missing item 3000.
    return valueFor(goldPrices, id, isPiece(id) ? 7000 : 3000);
}

int VU5ItemInfo::getItemCostByDiamond(int id) {
    return valueFor(diamondPrices, id, 150);
}

int VU5ItemInfo::getItemCostByPCoin(int id) {
    // The ranges are tested before the table, so a row in pvpCoinPrices has no effect for a stone
    // or token that they cover.
    if (isClassOrHeroStone(id))
        return 140;
    return isClassToken(id) ? 500 : valueFor(pvpCoinPrices, id, 2500);
}

int VU5ItemInfo::getItemCostByBCoin(int id) {
    // Equipment has one price in this currency whatever its quality, and is settled before the
    // table is read.
    if (isEquip(id))
        return 900;
    return isClassOrHeroStone(id) ? 30 : valueFor(worldCoinPrices, id, 500);
}

int VU5ItemInfo::getSellPrice(const VU5ItemStruct& record) {
    // Equipment is priced by the quality of this record, so two pieces with the same id can sell
    // for different sums. Goods are priced by id alone.
    return isEquip(record.resID) ? valuesOf(record.quality).equipSellPrice : getGoodsSellPrice(record.resID);
}

int VU5ItemInfo::getGoodsSellPrice(int id) {
    // Soul stones come first, then stuffs by quality, and the table answers for what remains. A
    // row in goodsSellPrices for an id caught by the first two tests would not be read.
    if (isBetween(id, soulStoneOf(unit::Fighter), soulStoneOf(unit::Bandit)))
        return 700;
    if (isStuffs(id))
        return valuesOf(getStuffsQuality(id)).stuffSellPrice;
    return valueFor(goodsSellPrices, id, UsualSellPrice);
}

int VU5ItemInfo::getEquipSellPrice() {
    return UsualSellPrice;
}

int VU5ItemInfo::getSellHonorPrice(int id) {
    // The medal is the one item with an honour price; the rest give 0.
    return id == HonorMedal ? 3 : 0;
}

std::vector<int> VU5ItemInfo::getShopLegendEquipsPiece() {
    std::vector<int> pieces;
    for (int legend : shopLegends)
        pieces.push_back(pieceOf(legend));
    return pieces;
}

int VU5ItemInfo::getLegendComplex(int legendId) {
    const int pieces = valueFor(piecesPerLegend, legendId, 30);
    // The technology saves a tenth of the pieces, and the fraction of the result is cut: 35
    // becomes 31 and 28 becomes 25.
    return techInfo().isLearnt(tech::LegendPieces) ? pieces * 9 / 10 : pieces;
}

int VU5ItemInfo::soulComplexNum() {
    return techInfo().isLearnt(tech::SoulDiamond) ? 8 : 10;
}

int VU5ItemInfo::pouchComplexNum() {
    return 80;
}

ItemAmounts VU5ItemInfo::getEquipResolveSuffs(int quality) {
    // An unknown quality yields an empty list, because the default amounts are all 0.
    return listed(valuesOf(quality).resolveYield);
}

ItemAmounts VU5ItemInfo::getEquipMagicCostStuffs(int quality) {
    return listed(valuesOf(quality).enchant.materials);
}

int VU5ItemInfo::getEquipMagicCostGold(int quality) {
    // The fighter's gift lowers gold alone; materials and diamonds are charged in full. The two
    // highest rows ask for diamonds instead of gold, so the gift does not help there.
    return smithyGold(valuesOf(quality).enchant.gold);
}

int VU5ItemInfo::getEquipMagicCostDiamond(int quality) {
    return valuesOf(quality).enchant.diamonds;
}

ItemAmounts VU5ItemInfo::getEquipWashCostStuffs(int quality) {
    return listed(valuesOf(quality).wash.materials);
}

int VU5ItemInfo::getEquipWashCostGold(int quality) {
    return smithyGold(valuesOf(quality).wash.gold);
}

int VU5ItemInfo::getEquipWashCostDiamond(int quality) {
    // Read straight from the table, without the discount that smithyGold gives on gold.
    return valuesOf(quality).wash.diamonds;
}

int VU5ItemInfo::getEquipAwakeCostDiamond() {
    return 300;
}

ItemAmounts VU5ItemInfo::getEquipAwakeCostGoods() {
    return {{RelicShard, 3}, {TrainingBook, 3}};
}

std::vector<int> VU5ItemInfo::getGodEquips() {
    std::vector<int> gods;
    for (const GodFormula& formula : godFormulas)
        gods.push_back(formula.god);
    return gods;
}

std::vector<int> VU5ItemInfo::getGodEquipFormula(int godId) {
    const GodFormula* formula = findRow(godFormulas, &GodFormula::god, godId);
    // An id that is no god piece gives an empty list, which callers can use as the test.
    return formula ? std::vector(formula->legends.begin(), formula->legends.end()) : std::vector<int>{};
}

ItemAmounts VU5ItemInfo::getGodEquipComposeCostGoods() {
    return {{RelicShard, 5}};
}

int VU5ItemInfo::getDragonCorrespondeEggType(int dragonId) {
    // A unit that is not one of the five dragons gives None, here and for the contract.
    return valueFor(dragonEggs, dragonId, None);
}

int VU5ItemInfo::getDragonCorrespondeContractType(int dragonId) {
    return valueFor(dragonContracts, dragonId, None);
}

int VU5ItemInfo::getItemExpValue(int id) {
    return foodValues(id).foodExp;
}

int VU5ItemInfo::getItemMoodValue(int id) {
    return foodValues(id).foodMood;
}

int VU5ItemInfo::getStuffMoodType(int id) {
    using namespace dragonMood;
    constexpr int moodOfFamily[] = {Angry, Joyful, Impatient, Gentle, Lazy};
    constexpr int ClassesPerFamily = 5;
    // The array is indexed by the distance from FighterStuff, so this range must span no more than
    // its five entries, in the same order of families.
    if (isBetween(id, FighterStuff, RogueStuff))
        return moodOfFamily[id - FighterStuff];
    // Tokens count in blocks of five from FirstClassToken: offsets 0 to 4 are Angry, 5 to 9
    // Joyful, and offset 12 lands on Impatient. The five moods cover 25 tokens; more would need a
    // longer array. Stuffs that are neither are Ordinary.
    return isClassToken(id) ? moodOfFamily[(id - FirstClassToken) / ClassesPerFamily] : Ordinary;
}

bool VU5ItemInfo::isStuffDragonLike(int dragonId, int stuffId) {
    return listHas(VU5TowerInfo::getDragonStuffsLike(dragonId), stuffId);
}
