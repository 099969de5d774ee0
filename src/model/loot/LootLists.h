#pragma once

#include "tables/data/ItemAmount.h"

#include <initializer_list>

/// Weapons and armour come in twelve families of this many ids; the first ids of a family are its tiers.
constexpr int IdsPerEquipFamily = 500;

/// A table in which all the ids weigh the same.
template <class Ids = std::initializer_list<int>>
ItemAmounts weighted(const Ids& ids, int weight) {
    ItemAmounts table;
    for (int id : ids)
        table.push_back({id, weight});
    return table;
}

/// One list after the other.
inline ItemAmounts operator+(ItemAmounts first, const ItemAmounts& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
