// Rolling the quality and the extra properties of new equipment.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "battle/CurrentBattle.h"
#include "battle/VU5BattleLayer.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/loot/LootLists.h"
#include "model/loot/SpearLuck.h"
#include "model/tech/VU5TechInfo.h"
#include "tables/data/Lookup.h"
#include "util/VU5Dice.h"

using namespace item;

namespace {

/// A roll of 0 to 99 below `purple` gives purple, else below `blue` blue, else below `green` green, else white.
struct QualityOdds {
    // The thresholds are cumulative, not separate chances. With 7, 37 and 67 a roll gives 7%
    // purple, 30% blue, 30% green and 33% white, so raising one threshold takes its share from the
    // quality after it.
    float purple;
    float luckyPurple; ///< In place of `purple` for a spear with the cavalry's gift.
    int blue;
    // Rows that leave this out cannot give white, because every roll is below 100.
    int green = 100;
};

/// Without technology, with the treasure hunter, and with the treasure raider.
using OddsByTech = std::array<QualityOdds, 3>;

// clang-format off
constexpr OddsByTech battleOdds[] = {
    {{{7,  9.1f, 37, 67}, { 7,  9.1f, 42, 80}, { 9, 11.7f, 34, 72}}}, // normal
    {{{8, 10.4f, 54},     {15, 19.5f, 75},     {20, 26,    75}}},     // elite
    {{{8, 10.4f, 54},     { 8, 10.4f, 68},     {20, 26,    80}}},     // hell
};
// Laid out as battleOdds is: a row for each difficulty, a column for each state of technology.
constexpr OddsByTech quickBattleOdds[] = {
    {{{5,  6.5f, 19, 52}, { 5,  6.5f, 30, 68}, { 7,  9.1f, 32, 70}}},
    {{{8, 10.4f, 54},     { 8, 10.4f, 68},     {10, 13,    70}}},
    {{{8, 10.4f, 54},     { 8, 10.4f, 63},     {14, 18.2f, 69}}},
};
// Both purple values are equal here, so the cavalry's gift changes nothing for boxes.
constexpr OddsByTech equipBoxOdds = {{{7, 7, 32, 62}, {7, 7, 37, 75}, {9, 9, 39, 77}}};
// Half purple and half blue: blue reaches 100, so no roll is left for green or white.
constexpr QualityOdds grantedOdds = {50, 50, 100};

// Bonus points that one unit of a property costs, indexed by property id. At 0.5 a single point
// buys two units. For rates the unit is a tenth of a percent, and getBonusPoint scales the points
// to match.
constexpr float propertyCosts[] = {
    20, 30, 0.5f, 1.4f, 40, 50,   30,  7,
    30, 10, 12,   5,    30, 30,   30, 10,
    30, 20, 40,   20,    5, 0.5f, 10, 50,
     8,  5, 40,   20,   20, 60,   30, 30,
    30, 20, 20,   20,
};
// clang-format on

const QualityOdds* oddsFor(int source, int difficulty, int extra) {
    // Stays null for a source without odds or a difficulty without a row, which setItemQuality
    // turns into white.
    const OddsByTech* odds = nullptr;
    if (source == lootSource::Granted)
        return &grantedOdds;
    if (source == lootSource::Battle)
        odds = rowAt(battleOdds, difficulty);
    else if (source == lootSource::QuickBattle)
        odds = rowAt(quickBattleOdds, difficulty);
    else if (source == lootSource::Opened && isOneOf(extra, openedBox::OneEquip, openedBox::ManyEquips))
        odds = &equipBoxOdds;
    if (!odds)
        return nullptr;
    // The raider's column is tested first, so it wins when both technologies are learnt.
    return &(*odds)[techInfo().isLearnt(tech::TreasureRaider) ? 2 : techInfo().isLearnt(tech::TreasureHunter) ? 1 : 0];
}

/// The first drop that a new player sees is a good one.
bool isFirstDropLesson() {
    const VU5BattleLayer* battle = currentBattle();
    return battle && battle->isTeachBattle && battle->isStage(0, 2, difficulties::Normal);
}

// Points by tier for one family of equipment, where the tier is the distance of an id from the
// family's first id.
struct TierPoints {
    int firstId;
    std::initializer_list<int> points;
};

constexpr int FirstSpecialId = 6000; ///< Weapons and armour lie below.
constexpr int weaponAndArmourPoints[] = {25, 45, 70, 90, 120, 150};

const TierPoints specialPoints[] = {
    {6000, {50, 80, 120, 150}},                                                              // gloves
    {6500, {30, 50, 70, 90, 120, 150}},                                                      // mounts
    {7000, {30, 45, 60, 80, 120, 150}},                                                      // shields
    {7500, {30, 45, 60, 80, 80, 120, 150}},                                                  // arrows
    {8000, {50, 80, 120, 150}},                                                              // scopes
    {8500, {50, 80, 120, 150}},                                                              // beast gear
    {9000, {150, 240, 350, 450}},                                                            // cores
    {9500, {30, 45, 60, 80, 120, 150}},                                                      // tools
    {10000, {30, 30, 30, 30, 30, 30, 30}},                                                   // songs
    {15000, {30, 30, 30, 50, 50, 50, 70, 70, 70, 90, 90, 90, 120, 120, 120, 150, 150, 150}}, // rings
};

// Keyed by the plain legend. The awakened form has the next id and no row of its own, so callers
// subtract one before the lookup.
struct LegendPoints {
    int id;
    int plain;
    int awakened;
};

constexpr LegendPoints unusualLegendPoints[] = {
    {CondemningLight, 300, 300}, {ForgeHammer, 300, 300},    {HolySoulStaff, 300, 300}, {StarGrip, 280, 280},
    {HolyBeastStaff, 300, 300},  {JudgementStaff, 320, 350}, {TwinShadows, 300, 350},   {DeepFang, 280, 320},
    {RedHare, 220, 220},         {Spark, 600, 600},          {ShadowScroll, 300, 350},  {ThiefGodBracer, 250, 300},
    {LuckyBeastCharm, 280, 280}, {NightHunt, 220, 300},      {MoonBlessing, 220, 300},  {HopeLantern, 220, 300},
    {NoviceRing, 300, 300},      {SafetyHelmet, 220, 280},   {NetherPact, 200, 300},
};

LegendPoints legendPoints(int legendId) {
    if (const LegendPoints* unusual = findRow(unusualLegendPoints, &LegendPoints::id, legendId))
        return *unusual;
    // Legends missing from the table get 280 points, or 300 awakened, as weapons and armour, and
    // 200 in both forms as other gear.
    return legendId < FirstSpecialId ? LegendPoints{legendId, 280, 300} : LegendPoints{legendId, 200, 200};
}

int ordinaryPoints(int id) {
    // The remainder is the tier, and taking it off the id gives the family's first id. This needs
    // every firstId to be a multiple of IdsPerEquipFamily; then 6502 is tier 2 of the mounts and
    // earns 70 points. A tier past the end of the list earns 0.
    const int tier = id % IdsPerEquipFamily;
    if (id < FirstSpecialId) {
        const int* points = rowAt(weaponAndArmourPoints, tier);
        return points ? *points : 0;
    }
    const TierPoints* family = findRow(specialPoints, &TierPoints::firstId, id - tier);
    return family && tier < std::ssize(family->points) ? family->points.begin()[tier] : 0;
}

/// The daggers and tools that roll for critical hits instead of sneaking.
bool isKillersGear(int id) {
    // Awakened forms are folded into the plain one here, whereas propertiesOfKind compares the
    // other special items by their exact id.
    const int legend = VU5ItemInfo::isLegendHighEquip(id) ? id - 1 : id;
    return isOneOf(legend, TwinShadows, DeepFang, RavenFeather, ShadowScroll, ThiefGodBracer);
}

// The properties that a kind adds to the common ones in getProperPool. None of them is in the
// common list, so a piece cannot draw the same property twice. A kind without a case adds nothing.
std::vector<int> propertiesOfKind(int kind, int id) {
    using namespace property;
    using Properties = std::vector<int>;
    switch (kind) {
    case equipKind::Spear: return {ChargeDistance};
    case equipKind::Axe: return {LifeSteal};
    case equipKind::Hammer: return id == StormHand ? Properties{Range} : Properties{};
    case equipKind::Bow: return {id == StarChaser ? CritDamage : Range};
    case equipKind::Staff:
    case equipKind::Robe:
    case equipKind::Core:
    case equipKind::Relic:
    case equipKind::Scripture: return {Range};
    case equipKind::Dagger:
    case equipKind::Tool: return isKillersGear(id) ? Properties{CritDamage, Range} : Properties{SneakDamage};
    case equipKind::Gun:
    case equipKind::Scope: return {Range, CritDamage};
    case equipKind::Instrument: return {Range, id == PracticeLute ? Dodge : SneakDamage};
    case equipKind::Shield: return {Remit};
    case equipKind::Mount: return {ChargeDistance, MountHp};
    case equipKind::Glove: return {CaromDamage};
    case equipKind::Arrow:
        return id == PoisonArrow ? Properties{Range, PoisonDamage} : Properties{id == MoonChaser ? CritDamage : Range};
    case equipKind::BeastGear: return id == RocFeather ? Properties{PetDamage} : Properties{PetDamage, Range};
    case equipKind::Accessory: return id == AbyssGaze ? Properties{CritDamage} : Properties{};
    case equipKind::Score: return {Range, Dodge};
    default: return {};
    }
}

int propertyCount(int quality) {
    if (isBetween(quality, quality::Purple, quality::God))
        return 2;
    return isOneOf(quality, quality::Green, quality::Blue) ? 1 : 0;
}

enum class Minimum { None, Noticeable };

// Builds the piece in the order its parts depend on each other: the quality sets how many
// properties are drawn, and each drawn property then gets its own roll of points. White draws
// none, so its addition stays empty.
Strong<VU5ItemStruct> rollPiece(int id, int quality, Minimum minimum) {
    auto piece = make<VU5ItemStruct>();
    piece->setResID(id);
    piece->moldId = VU5ItemInfo::getItemMoldId(id);
    piece->multi = VU5ItemInfo::getItemMulti(id) != 0;
    piece->setQuality(quality);

    const VU5EquipModel* model = global().getEquipMod(id);
    // Without a definition the kind is -1, and the pool holds just the properties that do not
    // depend on kind.
    std::vector<int> pool = VU5ItemInfo::getProperPool(model ? model->kind : -1, id);
    for (int property : VU5ItemInfo::getProperFromPool(pool, propertyCount(quality))) {
        // Fractions are cut twice, on the points and on the quotient. A base of 25 doubled to 50
        // and varied by -7% makes 46.5, cut to 46; at a cost of 20 that buys 2.
        const float points = std::trunc(VU5ItemInfo::getBonusPoint(id, quality, property));
        int value = static_cast<int>(points / VU5ItemInfo::getProperBonusCost(property));
        // Without this floor a weak piece can roll nothing: 25 points at a cost of 30 come to 0.
        // The least value is one unit, or 1% for a rate, which is 10 in tenths.
        if (minimum == Minimum::Noticeable)
            value = std::max(value, VU5EquipModel::isRate(property) ? 10 : 1);
        // Written as "property:value" pairs joined by "|", the same form as the fixed gifts in
        // packEquip.
        piece->addition += fmt::format("{}{}:{}", piece->addition.empty() ? "" : "|", property, value);
    }
    return piece;
}

} // namespace

int VU5ItemInfo::setItemQuality(int id, int source, int difficulty, int extra) {
    // Items of fixed quality come before the lesson and the dice, so neither can change the
    // quality of a legend, a god piece or a contract.
    if (isLegendEquip(id) || isLegendHighEquip(id))
        return quality::Legend;
    if (isGodEquip(id))
        return quality::God;
    if (isContract(id))
        return quality::White;
    if (isFirstDropLesson())
        return quality::Purple;

    const int roll = VU5Dice::below(100);
    const QualityOdds* odds = oddsFor(source, difficulty, extra);
    if (!odds)
        return quality::White;
    // The comparison is in float so that fractions count. A lucky threshold of 9.1 admits rolls 0
    // to 9, ten in a hundred, where the plain 7 admits seven. The blue threshold stays put, so the
    // extra purples come out of the blues.
    if (static_cast<float>(roll) < (hasSpearLuck(id) ? odds->luckyPurple : odds->purple))
        return quality::Purple;
    if (roll < odds->blue)
        return quality::Blue;
    return roll < odds->green ? quality::Green : quality::White;
}

Strong<VU5ItemStruct> VU5ItemInfo::packEquip(int id, int source, int difficulty, int extra, int quality) {
    // A negative quality asks for a roll from the source's odds; any other value is taken as it
    // stands. The two fixed gifts below replace what was rolled but keep the quality.
    auto piece = rollPiece(id, quality < 0 ? setItemQuality(id, source, difficulty, extra) : quality, Minimum::None);
    // The two legends that are handed out as gifts are the same for everyone.
    if (id == GhostFire)
        piece->addition = "6:100|2:500";
    else if (id == NoviceRing)
        piece->addition = "0:10|23:40";
    return piece;
}

// Takes the quality as given, without odds, and makes sure that each drawn property has a visible
// value.
Strong<VU5ItemStruct> VU5ItemInfo::packEquipForTask(int id, int quality) {
    return rollPiece(id, quality, Minimum::Noticeable);
}

// Collects what a piece can roll, as a fresh list that getProperFromPool is free to use up.
// Exceptions go by exact id, so an awakened legend needs its own entry next to the plain one, as
// TwinShadows has.
std::vector<int> VU5ItemInfo::getProperPool(int kind, int id) {
    using namespace property;
    std::vector<int> pool;
    if (kind != equipKind::Instrument)
        pool.push_back(Attack);
    if (!isOneOf(id, PrimalBlade, StarChaser, TwinShadows, awakened(TwinShadows), DeepFang, awakened(DeepFang),
                 RavenFeather, MoonChaser, ThiefGodBracer, awakened(ThiefGodBracer), NetherPact, NetherFruit,
                 AbyssGaze))
        pool.push_back(Defense);
    pool.insert(pool.end(), {Hp, AttackSpeed, CritRate});
    if (!isOneOf(id, StarChaser, MoonChaser, AbyssGaze))
        pool.push_back(Strength);
    if (!isOneOf(id, PrimalBlade, Longinus, NetherFruit))
        pool.push_back(Intelligence);
    pool.push_back(Dexterity);
    for (int extra : propertiesOfKind(kind, id))
        pool.push_back(extra);
    return pool;
}

// Draws without repeats by erasing each pick from the caller's pool, which is shorter afterwards.
// An exhausted pool ends the loop early, so fewer than count may come back, and the dice are not
// asked for a number below 0.
std::vector<int> VU5ItemInfo::getProperFromPool(std::vector<int>& pool, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto pick = pool.begin() + VU5Dice::below(static_cast<int>(pool.size()));
        // The value has to be copied before erase invalidates the iterator.
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

float VU5ItemInfo::getBonusBasic(int id) {
    if (isGodEquip(id))
        return 400;
    if (isLegendEquip(id))
        return static_cast<float>(legendPoints(id).plain);
    // Subtracting one leads to the row of the plain legend, which holds the awakened points too.
    if (isLegendHighEquip(id))
        return static_cast<float>(legendPoints(id - 1).awakened);
    return isEquip(id) ? static_cast<float>(ordinaryPoints(id)) : 0;
}

float VU5ItemInfo::getProperBonusCost(int property) {
    const float* cost = rowAt(propertyCosts, property);
    // An unknown property costs 1, which keeps the division in rollPiece away from zero.
    return cost ? *cost : 1;
}

float VU5ItemInfo::getBonusPoint(int id, int quality, int property) {
    constexpr float LargestFixedValue = 40;
    float points = getBonusBasic(id);
    // Legends and god pieces are not doubled; their base is used as it is.
    if (isOneOf(quality, quality::Blue, quality::Purple))
        points *= 2;
    // The factor runs from 0.90 to 1.09, as the die gives 0 to 19. The test follows the doubling:
    // 25 points stay exact on a green piece, but become 50 on a blue one and vary from 45 to 54.5.
    if (points > LargestFixedValue)
        points *= 1 + static_cast<float>(VU5Dice::below(20) - 10) / 100;

    if (VU5EquipModel::isRate(property))
        return points * 10;
    // These are so dear that a weak piece could not afford a single point.
    if (isOneOf(property, property::Defense, property::Play, property::PoisonDamage))
        return points + getProperBonusCost(property);
    return points;
}
