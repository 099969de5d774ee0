/*
 * Chooses the player's next task and fills in what it demands. getDailyTaskIndex or getTaskIndex
 * supplies a kind; getNewTask then resets currentTask, has rollDemand set subject, target and
 * progress, and adds the description and the reward. That order matters, since the later steps
 * read what the earlier ones stored. Subjects come from the chapters the player has cleared, and
 * many amounts grow with the streak in currentTime, except in the daily chain.
 */
#include "model/player/task/VU5TaskInfo.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/TechIds.h"
#include "app/ids/UnitIds.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/TaskTargets.h"
#include "model/tech/VU5TechInfo.h"
#include "util/GameDataUtils.h"
#include "util/VU5Dice.h"

using namespace taskKind;

namespace {

// clang-format off
/// How much of its factor a task's count can reach, by streak. From the end of the list on it is all of it.
constexpr float countMultipliers[] = {
    0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.4f, 0.4f,
    0.4f, 0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f,
    0.7f, 0.7f, 0.8f, 0.8f, 0.8f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f,
    1.0f,
};
// clang-format on

constexpr int ChapterThatOpensPvpTasks = 2;
// Stands in for a unit type when a task accepts any tower.
constexpr int AnyTower = 10000;
// How many consecutive unit types towersFrom walks through.
constexpr int ClassCount = 25;

/// The chapters up to and including the last one cleared on normal.
int reachedChapters() {
    // Counts down from the last chapter, so an uncleared chapter further back does not lower the
    // result. It is 0 when none is cleared.
    int count = VU5ChapterInfo::ChapterCount;
    while (count > 0 && !chapterInfo().getPassChapter(count - 1, difficulties::Normal))
        --count;
    return count;
}

// Ids found in several lists are kept each time, which makes pickAny more likely to choose them.
void addIds(std::vector<int>& ids, const ItemAmounts& lootList) {
    for (const ItemAmount& entry : lootList)
        ids.push_back(entry.id);
}

// Unknown equipment gives an empty pool, which pickAny turns into -1.
std::vector<int> propertyPoolOf(int equipId) {
    const VU5EquipModel* model = global().getEquipMod(equipId);
    return model ? VU5ItemInfo::getProperPool(model->kind, equipId) : std::vector<int>{};
}

/// The 25 towers from the first on, without those that tasks never ask for.
std::vector<int> towersFrom(int first, std::initializer_list<int> excluded) {
    std::vector<int> towers;
    for (int type = first; type < first + ClassCount; ++type)
        if (std::ranges::count(excluded, type) == 0)
            towers.push_back(type);
    return towers;
}

} // namespace

// Each entry has the same chance, and an empty list gives -1, so callers that store the result may
// store -1 as a subject.
int VU5TaskInfo::pickAny(const std::vector<int>& outcomes) {
    return outcomes.empty() ? -1 : outcomes[VU5Dice::below(outcomes.size())];
}

int VU5TaskInfo::getDailyTaskIndex() {
    // The exchange must stand first. After newDay, the short circuit would skip it and leave the
    // flag set for a second welcome. It also means that asking for the index changes state.
    if (std::exchange(welcomePending, false) || newDay)
        return Welcome;
    if (dailyFinishCount == 0 && currentTask.taskType == taskChain::Daily)
        return FirstDaily;
    // The weights are relative and add up to 74, so killing monsters comes up in 18 of 74 rolls.
    return pick({{KillMonsters, 18},
                 {ClearStage, 12},
                 {OpenNormalBoxes, 5},
                 {EndlessWaves, 7},
                 {StageEquip, 12},
                 {FightPvp, 5},
                 {OpenKeyBoxes, 5},
                 {BuildTowers, 10}});
}

int VU5TaskInfo::getTaskIndex() {
    std::vector<Chance> chances = {
        {KillMonsters, 12},     {DefeatBoss, 8},   {ClearStage, 15},     {AnyEquipWithProperty, 5}, {EquipOfQuality, 8},
        {EquipWithProperty, 1}, {HoldResource, 6}, {OpenNormalBoxes, 5}, {OpenFineBoxes, 3},        {HandInStones, 2},
        {StageEquip, 12},       {OpenKeyBoxes, 5}, {BuildTowers, 10}};
    // Chapters count from 0, so this is the third one. Clearing it raises the sum of the weights
    // from 92 to 101, which makes each of the other kinds slightly rarer.
    if (chapterInfo().getPassChapter(ChapterThatOpensPvpTasks, difficulties::Normal))
        chances.insert(chances.end(), {{WinPvp, 3}, {FightPvp, 4}, {EndlessWaves, 2}});
    return pick(chances);
}

void VU5TaskInfo::getNewTask(int kind, bool claim) {
    TaskData& task = currentTask;
    const std::tm today = wallClock().localDate();
    // A task that came from the server carries no date, and counts as today's.
    const bool sameDay = task.rollDay == 0 || (task.rollYear == today.tm_year && task.rollDay == today.tm_yday);

    // Clears the roll date, which is why sameDay is worked out above. The old prize text survives,
    // because rollDemand may look into it for a resource task.
    task.init();
    task.setTaskID(kind);
    task.rollYear = today.tm_year;
    task.rollDay = today.tm_yday;
    rollDemand(kind);
    task.description = getTaskDescribe(kind);

    if (isClosingTask()) {
        task.taskType = taskChain::Commissioned;
        // Must come before getRewardNum, because it stores the rewardPoints used there. The cast
        // drops the fraction, so 12.8 points pay as 12.
        task.rewardType = getRandRewardType(kind);
        task.rewardAmount = getRewardNum(task.rewardType, static_cast<int>(task.rewardPoints));
    } else {
        task.taskType = taskChain::Daily;
        // A claim on the day of the roll moves one prize further. With dailyFinishCount at 2, it
        // gives entry 3, 20 food, instead of entry 2, 1000 gold.
        setDailyReward(dailyFinishCount + (claim && sameDay));
    }
    logReward(task.rewardType, task.rewardAmount, kind);
}

// Gives val1 to val3 the meaning that this kind has in getTaskRewardPoint. Kinds that return
// without calling ask keep the target at -1, so isFinish() goes by the finished flag.
void VU5TaskInfo::rollDemand(int kind) {
    TaskData& task = currentTask;
    const int reached = reachedChapters();
    // With four chapters cleared, reached is 4 and lastChapter is 3, the index of the last one. A
    // closing task then rolls from chapters 0 to 3, the others from 0 to 2.
    const int lastChapter = std::max(reached - 1, 0);
    // Daily tasks spare the player the hardest chapter cleared.
    const auto rollChapter = [&] { return VU5Dice::below(isClosingTask() ? reached : lastChapter); };
    const auto ask = [&](int target, int progress = 0) {
        task.target = target;
        task.progress = progress;
    };
    // The count goes into both val2 and the target, because the reward is priced from val2 while
    // isFinish() compares with the target.
    const auto askCount = [&](int subject, int count) {
        task.val1 = subject;
        task.val2 = count;
        ask(count);
    };

    switch (kind) {
    case KillMonsters:
        // The chapter is rolled first and kept in val3, since the monster has to come from that
        // chapter.
        task.val3 = rollChapter();
        task.val1 = getMonsterIndex(task.val3);
        return askCount(task.val1, getMonsterNum(task.val1));
    case DefeatBoss:
        task.val2 = VU5Dice::below(reached);
        task.val1 = getBossIndex(task.val2);
        // The position text counts from 1, the stored one from 0.
        task.val3 = GameDataUtils::string2Int(getBossPosition(task.val1)) - 1;
        return ask(1);
    case ClearStage:
        task.val1 = rollChapter();
        task.val2 = VU5Dice::below(VU5ChapterInfo::StageCount);
        return ask(1);
    case AnyEquipWithProperty:
        task.val1 = VU5LootData::processLoot(VU5LootData::getBoxNormalLootList(lastChapter));
        task.val2 = pickAny(propertyPoolOf(task.val1));
        return;
    case EquipOfQuality:
        task.val1 = getRandEquipIndex(lastChapter);
        // Gives 0 to 3, matching the four prices in getEquipQualityReward.
        task.val2 = VU5Dice::below(4);
        return;
    case EquipWithProperty:
        task.val1 = getRandAllEquipIndex(lastChapter);
        task.val3 = pickAny(propertyPoolOf(task.val1));
        return;
    case HoldResource:
        task.val1 = getResTypeNeed();
        // The starting amount includes a reward that is just being claimed, so it does not count
        // as progress. With 500 gold held, 200 being paid and 1000 asked for, val3 is 700 and the
        // target 1700.
        task.val3 = getNowResNum(task.val1) + getMoreResNumberWhenSame(task.val1);
        task.val2 = task.val3 + getResNumber(task.val1);
        return ask(task.val2, task.val3);
    case WinPvp: return askCount(-1, getPvpWinTimes());
    case OpenNormalBoxes: return askCount(0, getBoxNum(0));
    case OpenFineBoxes: return askCount(1, getBoxNum(1));
    case HandInStones: task.val1 = getUnitIndex(); return askCount(task.val1, getStoneNum(task.val1));
    // The number of waves is kept in val2 and the target is 1, so progress goes from 0 to 1
    // instead of counting waves.
    case EndlessWaves: task.val2 = getTaskNumber(10, 7); return ask(1);
    case StageEquip: task.val1 = getRandEquipIndex(lastChapter); return;
    case BoxItem: task.val1 = getRandOtherEquipIndex(lastChapter); return;
    case FightPvp: return askCount(-1, getPvpTimes());
    case OpenKeyBoxes: return askCount(0, getBoxNum(2));
    case SpendFood: return askCount(0, getCostFood());
    case BuildTowers:
        // The group must be rolled first, because the tower is chosen from it; the reward later
        // uses the group and the count in val3.
        task.val1 = getBuildType();
        task.val2 = getBuildTowerIndex(task.val1);
        task.val3 = getBuildNeed();
        return ask(task.val3);
    case FirstDaily:
    case Welcome: task.val1 = task.val2 = 0; return ask(1);
    }
}

// Streak 0 gives 0.2, 11 gives 0.5, and 30 or more give 1.0.
float VU5TaskInfo::getMultipleRate(int streak) {
    return countMultipliers[std::clamp<int>(streak, 0, std::size(countMultipliers) - 1)];
}

// The streak raises only the upper end of the range. With base 10 and factor 7, streak 11 rolls
// between 10 and 35, and streak 30 between 10 and 70. The lower limit of 1 on the scale keeps the
// upper end from falling below the base.
int VU5TaskInfo::getTaskNumber(int base, int factor) const {
    if (isInDailyChain())
        return base;
    const float scale = std::max(getMultipleRate(currentTime) * factor, 1.f);
    return randomSource().between(base, static_cast<int>(base * static_cast<double>(scale)));
}

int VU5TaskInfo::getMonsterIndex(int chapter) {
    return pickAny(getMonsters(chapter));
}

// Takes the first boss of the chapter, with no roll.
int VU5TaskInfo::getBossIndex(int chapter) {
    const std::vector<int> bosses = getBoss(chapter);
    return bosses.empty() ? -1 : bosses.front();
}

// Pools the loot of all stages of this one chapter, on normal difficulty.
int VU5TaskInfo::getRandEquipIndex(int chapter) {
    std::vector<int> ids;
    for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage)
        addIds(ids, VU5LootData::getNormalLootList(difficulties::Normal, chapter, stage));
    return pickAny(ids);
}

// Pools the equipment of every box level up to this one, unlike getRandOtherEquipIndex, which
// looks at a single level.
int VU5TaskInfo::getRandAllEquipIndex(int boxLevel) {
    std::vector<int> ids;
    for (int level = 0; level <= boxLevel; ++level)
        addIds(ids, VU5LootData::getBoxNormalLootListoOfEquips(level));
    return pickAny(ids);
}

int VU5TaskInfo::getRandOtherEquipIndex(int boxLevel) {
    std::vector<int> ids;
    addIds(ids, VU5LootData::getBoxNormalLootListoOfOther(boxLevel));
    return pickAny(ids);
}

int VU5TaskInfo::getResTypeNeed() {
    return pick({{taskReward::Gold, 5}, {taskReward::Diamond, 2}});
}

// Relies on the unit types from Fighter to Rogue being consecutive.
int VU5TaskInfo::getUnitIndex() {
    return randomSource().between(unit::Fighter, unit::Rogue);
}

int VU5TaskInfo::getBuildType() const {
    return isInDailyChain() ? buildGroup::Any : randomSource().between(buildGroup::Base, buildGroup::Advanced);
}

// The groups differ in where their run of types starts and in which units are left out. An unknown
// group gives -1.
int VU5TaskInfo::getBuildTowerIndex(int group) {
    switch (group) {
    case buildGroup::Base: return getUnitIndex();
    case buildGroup::Middle:
        return pickAny(towersFrom(unit::Swordman, {unit::ShieldMan, unit::SecondPirate, unit::Singer}));
    case buildGroup::Advanced: return pickAny(towersFrom(unit::HeavySwordman, {unit::Guard, unit::Bard}));
    case buildGroup::Any: return AnyTower;
    default: return -1;
    }
}

int VU5TaskInfo::getMonsterNum(int unitType) const {
    const int kills = getTaskNumber(taskMonsterOf(unitType).baseCount, 7);
    // The learnt tech takes a tenth off and the fraction is dropped, so 25 kills become 22.
    return techInfo().isLearnt(tech::TaskExpert) ? static_cast<int>(kills * 0.9) : kills;
}

int VU5TaskInfo::getNowResNum(int resourceType) {
    switch (resourceType) {
    case taskReward::Gold: return playerInfo().getGold();
    case taskReward::Diamond: return playerInfo().getDiamond();
    default: return 0;
    }
}

// Reads the prize text of the previous task, which is still in place while the new demand is
// rolled. It counts only during a claim and only if that prize was this same currency; numbers
// from prizeForm::Item on mark other forms of prize.
int VU5TaskInfo::getMoreResNumberWhenSame(int resourceType) const {
    const std::vector<std::string> parts = split(currentTask.prize, "#");
    const bool paysIt = parts.size() >= 2 && GameDataUtils::string2Int(parts[0]) == resourceType &&
                        isBetween(resourceType, 0, prizeForm::Item - 1);
    return requestType == taskRequest::Claim && paysIt ? GameDataUtils::string2Int(parts[1]) : 0;
}

// From streak 30 on, the range reaches 30 times the base for gold, 1000 to 30000, and 7 times for
// diamonds, 50 to 350.
int VU5TaskInfo::getResNumber(int resourceType) const {
    switch (resourceType) {
    case taskReward::Gold: return getTaskNumber(1000, 30);
    case taskReward::Diamond: return getTaskNumber(50, 7);
    default: return 0;
    }
}

// The index picks normal, fine or key boxes. A daily task asks for one box; at full streak the
// upper ends are 30, 10 and 20.
int VU5TaskInfo::getBoxNum(int boxKind) const {
    constexpr int factors[] = {30, 10, 20};
    if (isBetween(boxKind, 0, std::size(factors) - 1))
        return getTaskNumber(1, factors[boxKind]);
    return isInDailyChain() ? 1 : 0;
}

// Neither the streak nor the daily chain affects this range, unlike the counts from getTaskNumber.
int VU5TaskInfo::getShopNum() {
    return randomSource().between(1, 5);
}
