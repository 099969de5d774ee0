// The tallies of a battle, and the texts in which its result reports them.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "util/GameDataUtils.h"
#include "util/VU5Dice.h"
#include "util/VU5TaskManager.h"

#include <set>
#include <span>

namespace {

constexpr int EquipmentBuff = 5;

/// "1:count,2:count" and so on.
std::string numberedCounts(std::span<const int> counts) {
    // The number is the size before the entry is added, plus one. Counts of 4, 0 and 2 give
    // "1:4,2:0,3:2"; zeros stay in.
    std::vector<std::string> entries;
    for (const int count : counts)
        entries.push_back(fmt::format("{}:{}", entries.size() + 1, count));
    return GameDataUtils::join(entries, ",");
}

bool isCrab(int type) {
    return isBetween(type, unit::CrabRed, unit::CrabYellow);
}

/// "place:experience:grade:added" of a dragon that is offered so much experience.
std::string dragonGrowth(int type, int offered) {
    const VU5TowerInfo& roster = towerInfo();
    // Used unchecked, so the caller must have made sure that the dragon has a record.
    const VU5DragonStruct& dragon = *roster.getDragonStruct(type);
    const int topGrade = roster.getDragonMaxGrade(type);
    int grade = dragon.getGrade();
    const bool full = grade >= topGrade && dragon.getExp() >= VU5TowerInfo::getDragonUpgradeExp(grade);
    // Limited by the room left in the feed allowance: with a maximum of 500 and 450 used, an offer
    // of 200 adds 50. A spent allowance adds 0. The offer must not be negative, or the bounds of
    // the clamp would cross.
    const int added = full ? 0 : std::clamp(roster.getFeedStuffExpMax() - dragon.getFeedStuffExp(), 0, offered);
    int experience = dragon.getExp() + added;
    // The cost is read for the old grade before it is raised. At the top grade the loop stops and
    // the surplus stays as experience.
    while (grade < topGrade && experience >= VU5TowerInfo::getDragonUpgradeExp(grade))
        experience -= VU5TowerInfo::getDragonUpgradeExp(grade++);
    return fmt::format("{}:{}:{}:{}", VU5TowerInfo::getDragonIndexOfList(type), experience, grade, added);
}

} // namespace

// Rolls once, ahead of showWinLoot, what a win will drop. A fight between players has no drops.
void VU5BattleLayer::initLoot() {
    const ItemAmounts drops =
        isPvp() ? ItemAmounts{}
                : VU5LootData::getFinalLootList(difficulty, chapter, stage, VU5ChapterInfo::getLootNumber(), false);
    const double luck = 1 + playerInfo().getBuff(EquipmentBuff) * 0.01;
    // More luck makes bonus gold rarer, since it excludes equipment on normal difficulty: a buff
    // of 20 gives luck 1.2 and a value of 100 - 60 = 40. The lower bound keeps high luck from
    // going below 0.
    bonusGoldRolled =
        difficulty == difficulties::Normal && VU5Dice::dice100(std::max(100 - static_cast<int>(luck * 50), 0));
    // One roll decides for all the equipment together. On Elite and Hell luck 1.2 raises the value
    // from 80 to 96; difficulties other than these and Normal give no equipment.
    const bool withEquipment = difficulty == difficulties::Normal
                                   ? !bonusGoldRolled
                                   : isOneOf(difficulty, difficulties::Elite, difficulties::Hell) &&
                                         VU5Dice::dice100(static_cast<int>(luck * 80));
    // An id goes in as often as its count, because showWinLoot drops one item per entry.
    for (const auto& [id, count] : drops)
        if (withEquipment || !VU5ItemInfo::isEquip(id))
            winLoots.insert(winLoots.end(), count, id);
}

// Adds to an existing entry, so an id appears only once in the loot list.
void VU5BattleLayer::addLoot(int itemId, int count) {
    if (const auto entry = std::ranges::find(loots, itemId, &ItemAmount::id); entry != loots.end())
        entry->amount += count;
    else
        loots.push_back({itemId, count});
}

int VU5BattleLayer::getLootCount() const {
    int count = 0;
    for (const ItemAmount& entry : loots)
        count += entry.amount;
    return count;
}

// Works on a copy, so the found tools never enter the loot list itself. The tool index is added to
// the gold scroll's id, which needs the tool ids to follow one another in the same order.
ItemAmounts VU5BattleLayer::getLootsArray() {
    ItemAmounts all = loots;
    for (int index = 0; index < tool::Count; ++index)
        if (toolFoundCounts[index] > 0)
            all.push_back({item::GoldScroll + index, toolFoundCounts[index]});
    return all;
}

std::string VU5BattleLayer::getLoots(const ItemAmounts& items) {
    std::vector<std::string> entries;
    for (const auto& [id, count] : items)
        entries.push_back(fmt::format("{}:{}", id, count));
    return GameDataUtils::join(entries, ",");
}

void VU5BattleLayer::showWinLoot() {
    const Point middle = convertToBattleLocation(winSize().centre()) + Point{0, -200};
    for (int index = 0; const int id : winLoots) {
        // Spreads the items from the middle to alternating sides: indices 0 to 4 give 0, 1, -1, 2
        // and -2 steps of 100.
        const int stepsOut = index % 2 == 1 ? (index + 1) / 2 : -index / 2;
        addItem(id, false, middle + Point{100.f * static_cast<float>(stepsOut), 0});
        ++index;
    }
}

std::string VU5BattleLayer::getReRess() const {
    std::vector<std::string> entries;
    // Entries carry the stack's snId, not the item id, so a used tool without a stack in the bag
    // is left out.
    for (int index = 0; index < tool::Count; ++index)
        if (const auto* stack = bagInfo().getGoodsItemStruct(item::GoldScroll + index); stack && toolBagUsed[index] > 0)
            entries.push_back(fmt::format("{}:{}", stack->snId, toolBagUsed[index]));
    return GameDataUtils::join(entries, ",");
}

void VU5BattleLayer::processTaskKill(int type) {
    TaskData& task = taskInfo().currentTask;
    // For a crab task a crab of any colour counts, not just the one named.
    if (task.getTaskID() == taskKind::KillMonsters && (type == task.val1 || (isCrab(type) && isCrab(task.val1))))
        ++task.battleKills;
}

std::string VU5BattleLayer::getTaskSring() const {
    std::vector<std::string> entries;
    // Only unfinished tasks that have made progress are reported.
    for (const PubItemData* task : VU5TaskManager::getInstance()->getTaskData(oldTaskType::Kill))
        if (!task->isFinish() && task->getTempNum() > 0)
            entries.push_back(fmt::format("{}:0:{}:0", task->snId, task->getTempNum()));
    return GameDataUtils::join(entries, ",");
}

std::string VU5BattleLayer::getActBuildString() const {
    return numberedCounts(actBuildCounts);
}

std::string VU5BattleLayer::getActKillString() const {
    return numberedCounts(actKillCounts);
}

std::string VU5BattleLayer::getDragonExpResult() {
    constexpr int ExperiencePerKill = 21;
    constexpr int GoodTeacherGift = 8;
    // Ten kills offer 210 experience, or 252 with the gift. Each dragon is offered the full
    // amount; it is not divided among them.
    int offered = getKill() * ExperiencePerKill;
    if (towerInfo().getGiftLevel(unit::DragonKnight) >= GoodTeacherGift)
        offered = static_cast<int>(offered * 1.2);
    std::vector<std::string> entries;
    // The record check also guards dragonGrowth, which uses the record without asking.
    for (const VU5UnitLayer* dragon : ownSide->dragons)
        if (!dragon->dragonGhost && !dragon->phantom && towerInfo().getDragonStruct(dragon->getType()))
            entries.push_back(dragonGrowth(dragon->getType(), offered));
    return GameDataUtils::join(entries, ",");
}

std::string VU5BattleLayer::ParseHeroEquipInfo() const {
    std::vector<std::string> entries;
    std::set<int> typesSeen;
    for (const VU5Field* cell : fields) {
        const VU5UnitLayer* tower = cell->tower;
        // The type is noted last, once a tower is known to stand there. Of several towers of a
        // type only the first in field order is reported, even if it wears nothing.
        if (!cell->hasTower || !tower || !typesSeen.insert(tower->getType()).second)
            continue;
        for (const VU5ItemStruct* equip : tower->equipManager.getEquips())
            entries.push_back(fmt::format("{};{};{};{}", tower->getType(), equip->getItemString(), tower->getLevel(),
                                          tower->getPower()));
    }
    return GameDataUtils::join(entries, "#");
}
