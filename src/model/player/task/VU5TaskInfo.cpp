/*
 * Turns tasks into the words shown to the player and supplies material for rolling them. A title
 * depends on the kind alone, but a description also reads the values in currentTask, so that task
 * must already be filled in for the same kind. The kind picks a row of the text table, and the
 * name helpers turn ids into words for it. The rest loads the counters, lists a chapter's monsters
 * and bosses, and draws one outcome by weight.
 */
#include "model/player/task/VU5TaskInfo.h"

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/equip/VU5EquipInfo.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/TaskTargets.h"
#include "model/unit/VU5UnitModel.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// Row numbers in the game's text table, not the texts. Kinds may share a title: kinds 4 and 5 both
// use row 194 but are described by rows 169 and 170.
struct TaskTexts {
    int title;
    int description;
};

/// By task kind, up to the building task.
constexpr TaskTexts taskTexts[] = {
    {190, 165}, {191, 166}, {192, 167}, {193, 168}, {194, 169}, {194, 170}, {195, 171}, {196, 172}, {197, 173},
    {197, 174}, {198, 175}, {199, 176}, {200, 177}, {200, 177}, {201, 178}, {197, 179}, {202, 180}, {203, 182},
};
constexpr int BuildAnyTowerText = 181;
constexpr int FirstDailyText = 1491;
constexpr int WelcomeText = 1492;
constexpr int FireMachineNameText = 332;

std::string unitName(int unitType) {
    const VU5UnitModel* model = global().getModel(unitType);
    return model ? model->name : "";
}

// Falls back on the item name, so an id without an equipment model can still be worded.
std::string equipName(int equipId) {
    const VU5EquipModel* model = global().getEquipMod(equipId);
    return model ? model->name : VU5ItemInfo::getItemName(equipId);
}

bool hasTableTexts(int kind) {
    // There are 18 rows, so kinds 0 to 17 pass; other kinds must not index the table.
    return isBetween(kind, 0, std::size(taskTexts) - 1);
}

} // namespace

void VU5TaskInfo::readCounters(ReplyValue counters) {
    counters["daily_max"].readInto(maxTime);
    // Despite its key, this is the streak that getCurrentTime returns; the number of daily tasks
    // finished is count_daily.
    counters["daily_continue"].readInto(currentTime);
    counters["daily_chance"].readInto(chanceTime);
    counters["count_daily"].readInto(dailyFinishCount);
    counters["count_entrust"].readInto(finishCount);
    counters["max_daily"].readInto(dailyFinishCountMax);
    counters["max_entrust"].readInto(finishCountMax);
    playerInfo().setBuffs(counters);
}

std::string VU5TaskInfo::getTaskTitle(int kind) {
    if (kind == taskKind::FirstDaily)
        return "踏上征途";
    if (kind == taskKind::Welcome)
        return "欢迎光临";
    return hasTableTexts(kind) ? allText(taskTexts[kind].title) : "";
}

std::string VU5TaskInfo::getTaskDescribe(int kind) const {
    using namespace taskKind;
    if (isOneOf(kind, FirstDaily, Welcome))
        return allText(kind == Welcome ? WelcomeText : FirstDailyText);
    if (!hasTableTexts(kind))
        return {};

    const int row = taskTexts[kind].description;
    // What the values mean changes with the kind: for KillMonsters they are monster, amount and
    // chapter, for DefeatBoss monster, chapter and stage. Stages are stored from 0 and worded from
    // 1, so a val3 of 4 reads as stage 5.
    const int val1 = currentTask.val1, val2 = currentTask.val2, val3 = currentTask.val3;
    const auto chapterName = VU5ChapterInfo::getChapterName;
    const auto propertyName = VU5EquipModel::getEquipProperName;
    const auto source = VU5EquipInfo::getEquipSource;
    switch (kind) {
    case KillMonsters: return formatText(row, chapterName(val3), getMonsterName(val1), val2, getMonsterName(val1));
    case DefeatBoss: return formatText(row, getMonsterName(val1), chapterName(val2), val3 + 1);
    case ClearStage: return formatText(row, chapterName(val1), chapterName(val1), val2 + 1);
    case AnyEquipWithProperty: return formatText(row, propertyName(val2));
    case EquipOfQuality: return formatText(row, VU5ItemInfo::getQualityName(val2), equipName(val1), source(val1));
    case EquipWithProperty: return formatText(row, propertyName(val3), equipName(val1), source(val1));
    case HoldResource: return formatText(row, getResName(val1), val2, getResName(val1));
    case HandInStones: return formatText(row, unitName(val1), val2, unitName(val1));
    case StageEquip:
    case BoxItem: return formatText(row, equipName(val1), source(val1));
    case BuildTowers:
        // A task open to any tower names none and has its own row, 181; otherwise val2 is the
        // tower to build. The amount is val3 either way.
        return val1 == buildGroup::Any ? formatText(BuildAnyTowerText, val3) : formatText(row, val3, unitName(val2));
    default: return formatText(row, val2);
    }
}

std::string VU5TaskInfo::getMonsterName(int unitType) {
    if (unitType == unit::Blank)
        return "T01-机械要塞";
    if (unitType == unit::FireMachine)
        return allText(FireMachineNameText);
    if (isBetween(unitType, unit::CrabRed, unit::CrabYellow))
        return "宝石蟹";
    return unitName(unitType);
}

std::string VU5TaskInfo::getResName(int rewardType) {
    using namespace taskReward;
    constexpr std::pair<int, int> rows[] = {{CommonStuff, 183}, {FineStuff, 184}, {TrainingBook, 185},
                                            {SoulStone, 186},   {Equipment, 187}, {ExtraChance, 188},
                                            {LegendPiece, 189}};
    // Currencies are named like items; the other rewards have text rows of their own, and an
    // unknown type ends up as an empty string.
    if (const int currency = currencyOf(rewardType); currency != item::None)
        return VU5ItemInfo::getItemName(currency);
    for (const auto& [type, row] : rows)
        if (type == rewardType)
            return allText(row);
    return rewardType == Buff ? "buff" : "";
}

int VU5TaskInfo::getStringLength(std::string_view text) {
    return GameDataUtils::getStringLength(text);
}

std::vector<int> VU5TaskInfo::getMonsters(int chapter) {
    std::vector<int> types;
    for (const TaskMonster& monster : taskMonsters)
        if (monster.chapter == chapter)
            types.push_back(monster.type);
    return types;
}

std::vector<int> VU5TaskInfo::getBoss(int chapter) {
    std::vector<int> types;
    // A negative chapter gives an empty list, even if rows of the table carry one.
    for (const TaskBoss& boss : taskBosses)
        if (boss.chapter == chapter && chapter >= 0)
            types.push_back(boss.type);
    return types;
}

std::string VU5TaskInfo::getBossPosition(int unitType) {
    const TaskBoss* boss = std::ranges::find(taskBosses, unitType, &TaskBoss::type);
    return boss == std::end(taskBosses) ? "" : std::to_string(boss->stageNumber);
}

int VU5TaskInfo::pick(const std::vector<Chance>& chances) {
    // The loot draw works on item amounts, so each outcome poses as an item id and its weight as
    // the amount.
    ItemAmounts table;
    for (const auto& [outcome, weight] : chances)
        table.push_back({outcome, weight});
    return VU5LootData::processLoot(table);
}
