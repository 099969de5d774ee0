#pragma once

#include <vector>

/// So many of one item or currency: an entry of a reward list, a price or a drawn loot list.
struct ItemAmount {
    int id = -1;
    int amount = 0;

    bool operator==(const ItemAmount&) const = default;
};

using ItemAmounts = std::vector<ItemAmount>;
