/*
 * Works out the VIP level from the recharge total and serves the progress bar and the texts of a
 * level. The queries about the player call getVipLv first, which also rewrites vipLevel, so a
 * level set by addVipLv lasts only until the next of them unless the total is negative.
 */
#include "model/player/VU5PlayerInfo.h"

#include "tables/data/VipLevels.h"

namespace {

constexpr int TopLevel = 14;
/// At the top level the progress bar shows this much out of this much.
constexpr int FullBar = 100;

bool isLevel(int level) {
    return level >= 0 && level <= TopLevel;
}

// Stricter than isLevel because getNextDiamond reads the row after the level, which the top level
// does not have.
bool hasNextLevel(int level) {
    return level >= 0 && level < TopLevel;
}

} // namespace

void VU5PlayerInfo::addRechargeNum(int total) {
    rechargeNum = total;
    getVipLv();
}

int VU5PlayerInfo::getVipLv(bool useGiven, int total) {
    // A negative total leaves the level as it was.
    if (const int counted = useGiven ? total : rechargeNum; counted >= 0)
        vipLevel = vipLevelOf(counted);
    return vipLevel;
}

int VU5PlayerInfo::getBagSize() {
    return getVipLv() == 1 ? 20 : 10;
}

int VU5PlayerInfo::getNowDimond() {
    const int level = getVipLv();
    if (!hasNextLevel(level))
        return FullBar;
    // If a level starts at 100 and the next at 300, a total of 150 gives 50 here and 200 from
    // getNextDiamond.
    return std::max(rechargeNum, 0) - vipLevels()[level].minimumTotal;
}

int VU5PlayerInfo::getNextDiamond() {
    const int level = getVipLv();
    if (!hasNextLevel(level))
        return FullBar;
    return vipLevels()[level + 1].minimumTotal - vipLevels()[level].minimumTotal;
}

std::string VU5PlayerInfo::getVipName(int level) {
    return isLevel(level) ? std::string{vipLevels()[level].name} : "";
}

std::vector<std::string> VU5PlayerInfo::getVipDescribe(int level) {
    if (!isLevel(level))
        return {};
    const auto& privileges = vipLevels()[level].privileges;
    return {privileges.begin(), privileges.end()};
}
