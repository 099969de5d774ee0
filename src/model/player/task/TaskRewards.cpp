/*
 * Prices a task in points and turns the points into a reward. For a commissioned task,
 * getTaskRewardType works out the points and the weighted reward types, getRandRewardType picks
 * one and getRewardNum sets the amount. Daily tasks take a fixed prize through setDailyReward
 * instead. Both paths end in logReward, which writes the prize text. The steps share currentTask,
 * so its demand must be rolled before it is priced.
 */
#include "model/player/task/VU5TaskInfo.h"

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/TaskTargets.h"
#include "util/VU5Dice.h"

namespace {

// One rate for each buff index. If BuffCount grew, the new buffs would silently get a rate of 0.
constexpr int buffRates[VU5PlayerInfo::BuffCount] = {4, 5, 4, 5, 5, 4};

// Indexed by the daily prize number, from 0. Past the eighth entry there is no daily prize.
constexpr ItemAmount dailyPrizes[] = {{item::Diamond, 30}, {item::Diamond, 30}, {item::Gold, 1000}, {item::Food, 20},
                                      {item::Gold, 2000},  {item::PvpCoin, 20}, {item::Food, 30},   {item::Gold, 3000}};

// clang-format off
constexpr float streakMultipliers[] = {
    1.0f, 1.0f, 1.1f, 1.1f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f,
    1.5f, 1.5f, 1.6f, 1.6f, 1.7f, 1.7f, 1.8f, 1.8f, 1.9f, 1.9f,
    2.0f, 2.0f, 2.1f, 2.1f, 2.1f, 2.2f, 2.2f, 2.2f, 2.3f, 2.3f,
    2.3f, 2.4f, 2.4f, 2.4f, 2.5f, 2.5f, 2.5f, 2.6f, 2.6f, 2.6f,
    2.7f, 2.7f, 2.7f, 2.8f, 2.8f, 2.8f, 2.9f, 2.9f, 2.9f, 3.0f,
};
// clang-format on
constexpr float StreakBonusCap = 50;
// Sets the range of the material and soul stone rolls, and also where the cheap stones end in
// getStoneReward.
constexpr int BaseClassCount = 5;

/// The quality of the equipment that so many points can buy; -1 when they buy none.
int equipmentQualityFor(float points) {
    // For example, 8 points buy quality 2 and 15 buy quality 3, while 25 give -1, which keeps
    // equipment out of the chances.
    if (points >= 1 && points <= 5)
        return 1;
    if (points >= 6 && points <= 10)
        return 2;
    return points >= 11 && points <= 20 ? 3 : -1;
}

// The result may be a fraction; getRewardNum cuts it to a whole number.
double amountFor(int rewardType, int points) {
    using namespace taskReward;
    switch (rewardType) {
    case Gold: return points * 100;
    case Diamond:
    case PvpCoin:
    case Food: return points;
    case CommonStuff: return points * 0.3;
    case FineStuff: return points * 0.35;
    case TrainingBook:
    case SoulStone: return points * 0.01;
    case LegendPiece: return points * 0.02;
    case Buff: return points / 15.0;
    // Types without a rate, such as equipment and an extra chance, are paid as a single one.
    default: return 1;
    }
}

/// The stackable item that a reward type pays; item::None for the other types.
int rollPrizeItem(int rewardType) {
    using namespace taskReward;
    // The materials are rolled as an offset from the first id, so the five ids of each group must
    // follow one another.
    switch (rewardType) {
    case CommonStuff: return item::FirstStuff + VU5Dice::below(BaseClassCount);
    case FineStuff: return item::FighterStuff + VU5Dice::below(BaseClassCount);
    case TrainingBook: return item::TrainingBook;
    case SoulStone: return item::soulStoneOf(VU5Dice::below(BaseClassCount));
    case SmallEssence: return item::SmallEssence;
    case LargeEssence: return item::LargeEssence;
    case LegendPiece: return VU5LootData::processLoot(VU5LootData::getBoxLegendPieceLootList());
    default: return item::None;
    }
}

// Six fields follow the "#". Stackable items leave the addition empty and the quality 0, so the
// number of fields stays the same.
std::string itemPrize(int id, int amount, const std::string& addition = {}, int quality = 0) {
    return fmt::format("{}#{};{};{};{};{};{}", prizeForm::Item, id, VU5ItemInfo::getItemMoldId(id), amount,
                       VU5ItemInfo::getItemMulti(id), addition, quality);
}

// The piece is packed now so that its additions and quality are fixed in the prize text. The
// quality written is the piece's own, not the argument.
std::string rollEquipmentPrize(int amount, int quality) {
    const int id = VU5LootData::processLoot(VU5LootData::getBoxNormalLootList(chapterInfo().getChapterPassNum()));
    const auto piece = VU5ItemInfo::packEquipForTask(id, quality);
    return itemPrize(id, amount, piece->getAddtionStr(), piece->getQuality());
}

} // namespace

int VU5TaskInfo::getBuffEachRate(int index) {
    return isBetween(index, 0, std::size(buffRates) - 1) ? buffRates[index] : 0;
}

// Holds one entry at most, and none for an index outside the table.
ItemAmounts VU5TaskInfo::getDailyPrizeShow(int prizeIndex) {
    return isBetween(prizeIndex, 0, std::size(dailyPrizes) - 1) ? ItemAmounts{dailyPrizes[prizeIndex]} : ItemAmounts{};
}

// The table stores item ids, so the loop looks for the reward type whose currency matches. Index 2
// gives Gold and 1000. Without a prize, the type and amount keep the values they had.
void VU5TaskInfo::setDailyReward(int prizeIndex) {
    using namespace taskReward;
    for (const auto& [id, amount] : getDailyPrizeShow(prizeIndex)) {
        for (const int type : {Gold, Diamond, TechPoint, PvpCoin, Food}) {
            if (currencyOf(type) == id) {
                currentTask.rewardType = type;
                currentTask.rewardAmount = amount;
            }
        }
    }
}

// Streaks 0 and 1 give 1.0, 2 gives 1.1, and 49 or more give 3.0.
float VU5TaskInfo::getRewardTimes(int streak) {
    return streakMultipliers[std::clamp<int>(streak, 0, std::size(streakMultipliers) - 1)];
}

// Reads val1 to val3, whose meaning depends on the kind, so rollDemand must have filled them for
// this same kind.
float VU5TaskInfo::getTaskRewardPoint(int kind) const {
    using namespace taskKind;
    constexpr double pointsPerTower[] = {0.4, 0.6, 0.9};
    const int val1 = currentTask.val1, val2 = currentTask.val2, val3 = currentTask.val3;
    switch (kind) {
    case KillMonsters: return getMonsterBasicReward(val1) * val2;
    case DefeatBoss: return 11;
    case ClearStage: return 9;
    case AnyEquipWithProperty: return 12;
    case EquipOfQuality:
    case EquipWithProperty: return getEquipQualityReward(val2, kind);
    // Only the growth asked for counts: 1000 gold more than at the start is worth 2 points.
    case HoldResource: return getResReward(val1) * (val2 - val3);
    case WinPvp: return val2 * 5.0;
    case OpenNormalBoxes: return val2 * 2.9;
    case OpenFineBoxes: return val2 * 18.0;
    case HandInStones: return getStoneReward(val1) * val2;
    case EndlessWaves: return val2 * 0.8;
    case StageEquip: return 10;
    case BoxItem: return 30;
    case FightPvp: return val2 * 3.0;
    case OpenKeyBoxes: return val2 * 2.5;
    case SpendFood: return val2 * 0.5;
    // The group is used as the table index, so the three groups must stay numbered from 0 in this
    // order.
    case BuildTowers: return isBetween(val1, buildGroup::Base, buildGroup::Advanced) ? val3 * pointsPerTower[val1] : 0;
    case FirstDaily: return 1;
    default: return 0;
    }
}

// The cap limits the bonus, not the total. At a multiplier of 3.0, 20 points become 60, but 40
// become 90 instead of 120.
float VU5TaskInfo::getRewardTotal(int streak, int kind) const {
    const float points = getTaskRewardPoint(kind);
    return points + std::min(points * (getRewardTimes(streak) - 1), StreakBonusCap);
}

float VU5TaskInfo::getMonsterBasicReward(int unitType) {
    return taskMonsterOf(unitType).pointsPerKill;
}

// EquipWithProperty has a flat price because its demand sets no quality; the val2 passed in is
// ignored.
float VU5TaskInfo::getEquipQualityReward(int quality, int kind) {
    constexpr float byQuality[] = {9, 15, 25, 35};
    if (kind == taskKind::EquipWithProperty)
        return 45;
    return kind == taskKind::EquipOfQuality && isBetween(quality, 0, 3) ? byQuality[quality] : 0;
}

// Points for one unit of the resource, so 500 gold or 5 diamonds make one point.
float VU5TaskInfo::getResReward(int resourceType) {
    switch (resourceType) {
    case taskReward::Gold: return 0.002f;
    case taskReward::Diamond: return 0.2f;
    case taskReward::SmallEssence: return 0.1f;
    case taskReward::LargeEssence: return 2;
    default: return 0;
    }
}

float VU5TaskInfo::getStoneReward(int unitType) {
    return unitType < BaseClassCount ? 20 : 100;
}

// Besides returning the chances, this stores rewardPoints and, if equipment is offered,
// rewardQuality. getNewTask and logReward read them later, so it must run first. With 12 points,
// equipment of quality 3, an extra chance and, if there is room, a buff join the five basic types.
std::vector<VU5TaskInfo::Chance> VU5TaskInfo::getTaskRewardType(int kind) {
    using namespace taskReward;
    const float points = currentTask.rewardPoints = getRewardTotal(currentTime, kind);
    std::vector<Chance> chances = {{Diamond, 6}, {PvpCoin, 3}, {Gold, 15}, {Food, 5}, {FineStuff, 7}};
    if (points >= 80)
        chances.push_back({TrainingBook, 5});
    if (points >= 30)
        chances.push_back({LegendPiece, 7});
    if (const int quality = equipmentQualityFor(points); quality > 0) {
        chances.push_back({Equipment, 4});
        currentTask.rewardQuality = quality;
    }
    // Without a buff that has room, rollBuffPrize would have nothing to pick from.
    if (points >= 7 && points <= 45 && !buffsWithRoom().empty())
        chances.push_back({Buff, 8});
    if (points >= 10 && points <= 45)
        chances.push_back({ExtraChance, 6});
    return chances;
}

int VU5TaskInfo::getRandRewardType(int kind) {
    return pick(getTaskRewardType(kind));
}

// At 45 points this gives 4500 gold, 15 fine materials (from 15.75) or 3 buff uses. A legend piece
// comes to 0.9 and is raised to 1.
int VU5TaskInfo::getRewardNum(int rewardType, int points) {
    return std::max(static_cast<int>(amountFor(rewardType, points)), 1);
}

// Replaces the old prize text, which rollDemand may still need, so it has to run after it.
// Currencies are written as type and amount; the item and buff branches make their random choice
// here, so a second call could change the prize.
void VU5TaskInfo::logReward(int rewardType, int amount, int) {
    std::string& prize = currentTask.prize;
    if (taskReward::currencyOf(rewardType) != item::None)
        prize = fmt::format("{}#{}", rewardType, amount);
    else if (rewardType == taskReward::Equipment)
        prize = rollEquipmentPrize(amount, currentTask.rewardQuality);
    else if (rewardType == taskReward::ExtraChance)
        prize = fmt::format("{}#{}", prizeForm::Chance, amount);
    else if (rewardType == taskReward::Buff)
        prize = rollBuffPrize(amount);
    else if (const int id = rollPrizeItem(rewardType); id != item::None)
        prize = itemPrize(id, amount);
    else
        prize.clear();
}

std::vector<int> VU5TaskInfo::buffsWithRoom() const {
    std::vector<int> indices;
    for (int index = 0; index < VU5PlayerInfo::BuffCount; ++index)
        if (playerInfo().getBuffTimes(index) < buffStackMax)
            indices.push_back(index);
    return indices;
}

// Writes an entry for every buff, with the amount only at the chosen one. With six buffs, 3 uses
// of buff 2 read "0;0,1;0,2;3,3;0,4;0,5;0" after the "#".
std::string VU5TaskInfo::rollBuffPrize(int amount) {
    currentTask.buffIndex = pickAny(buffsWithRoom());
    std::string prize = fmt::format("{}#", prizeForm::Buff);
    for (int index = 0; index < VU5PlayerInfo::BuffCount; ++index)
        prize += fmt::format("{}{};{}", index > 0 ? "," : "", index, index == currentTask.buffIndex ? amount : 0);
    return prize;
}

int VU5TaskInfo::getEssenceType() {
    return VU5Dice::dice100(50) ? item::LargeEssence : item::SmallEssence;
}

// Small essences come in tens because each is worth far less: by getGoodsReward, 200 small or 10
// large ones make 20 points.
int VU5TaskInfo::getEssenceNumber(int itemId) {
    return itemId == item::SmallEssence ? randomSource().between(1, 50) * 10 : randomSource().between(1, 30);
}

float VU5TaskInfo::getGoodsReward(int itemId) {
    return getResReward(itemId == item::LargeEssence ? taskReward::LargeEssence : taskReward::SmallEssence);
}
