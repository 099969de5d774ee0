/*
 * Turns a reward list into the strings and currency sums with which the server is asked to grant
 * it. The constructor sorts each entry by unitOfReward and its id into currencies, new units or
 * loot, and pays out units already owned. It reads the roster but does not change it.
 */
#include "model/player/RewardClaim.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "util/GameDataUtils.h"

int totalOf(const ItemAmounts& rewards, int id) {
    // Summed in 64 bits, so that adding many large amounts cannot overflow on the way; only the
    // result is narrowed to int.
    std::int64_t total = 0;
    for (const ItemAmount& reward : rewards)
        if (reward.id == id)
            total += reward.amount;
    return static_cast<int>(total);
}

void appendTotals(ItemAmounts& list, const ItemAmounts& rewards, std::initializer_list<int> ids) {
    for (const int id : ids)
        if (const int total = totalOf(rewards, id); total > 0)
            list.push_back({id, total});
}

int unitOfReward(ItemAmount reward) {
    if (reward.amount != 0 || reward.id < 0)
        return -1;
    // An entry with id SoulStoneBase + 7 and amount 0 stands for unit 7, if that is a tower of a
    // type above Base. With any other amount it is just soul stones.
    const int unitType = reward.id - item::SoulStoneBase;
    return VU5TowerInfo::isTower(unitType) && VU5TowerInfo::getTowerType(unitType) > towerType::Base ? unitType : -1;
}

RewardClaim::RewardClaim(const ItemAmounts& rewards) {
    std::vector<std::string> newUnits;
    std::vector<std::string> loot;
    const auto addLoot = [&](int id, int amount) { loot.push_back(fmt::format("{}:{}", id, amount)); };

    for (const ItemAmount& reward : rewards) {
        const int unitType = unitOfReward(reward);
        // Negative ids are currencies here; they stay out of the loot text and are read through
        // total().
        if (reward.id < 0) {
            currencies.push_back(reward);
            continue;
        }
        if (unitType < 0) {
            addLoot(reward.id, reward.amount);
            continue;
        }
        lastUnit = unitType;
        // Level 0 means that the player does not have the unit yet.
        if (towerInfo().getTowerLevel(unitType) == 0) {
            newUnits.push_back(fmt::format("{}:1", unitType));
            continue;
        }
        // An owned middle tower adds its price to the currencies, so total(item::Diamond) includes
        // it.
        converted = true;
        if (VU5TowerInfo::getTowerType(unitType) == towerType::Middle)
            currencies.push_back({item::Diamond, VU5TowerInfo::getMiddleTowerUnlockCost(unitType)});
        else
            addLoot(reward.id, VU5TowerInfo::getStoneNeed(unitType, 0));
    }
    heroes = GameDataUtils::join(newUnits, ",");
    itemRecords = itemInfo().reckonLoots(GameDataUtils::join(loot, ","), lootSource::Granted, -1, -1);
}
