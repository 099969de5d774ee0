#pragma once

#include <string_view>
#include <vector>

/// One VIP rank, reached by the total of VIP points that purchases have earned.
struct VipLevel {
    int minimumTotal;
    std::string_view name;
    std::vector<std::string_view> privileges;
};

/// The ranks 0 to 14, in order.
const std::vector<VipLevel>& vipLevels();

/// The highest rank that a total reaches.
int vipLevelOf(int rechargeTotal);
