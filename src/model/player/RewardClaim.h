#pragma once

#include "tables/data/ItemAmount.h"

#include <initializer_list>
#include <string>

/// The sum of a list's entries of one id.
int totalOf(const ItemAmounts& rewards, int id);
/// Appends the total of each of these ids that the rewards hold any of.
void appendTotals(ItemAmounts& list, const ItemAmounts& rewards, std::initializer_list<int> ids);
/// The unit that a reward entry stands for, or -1. A unit is written as none of its soul stones.
int unitOfReward(ItemAmount reward);

/// A reward list in the form in which the server is asked to grant it. A unit that the player owns already is paid out
/// instead: a middle tower as its price in diamonds, any other as the soul stones that would unlock it.
class RewardClaim {
public:
    explicit RewardClaim(const ItemAmounts& rewards);

    int total(int currency) const { return totalOf(currencies, currency); }

    /// "type:1" for every new unit, joined by commas.
    std::string heroes;
    /// The item records, with equipment rolled.
    std::string itemRecords;
    /// The last unit among the rewards, or -1.
    int lastUnit = -1;
    /// Whether any unit was paid out.
    bool converted = false;

private:
    ItemAmounts currencies;
};
