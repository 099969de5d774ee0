#pragma once

#include <vector>

/// What each kind of unit can learn and turn into: its skills, a hero's jobs and a placed tower's upgrades.
class VU5Upgrade {
public:
    /// The skills of a kind in the order of their places. Some are replaced by better ones at a high gift level.
    static std::vector<int> getNormalSkillList(int type, int giftLevel);
    static std::vector<int> getUltraSkillList(int type, int giftLevel);
    /// The normal skills, then the ultimate one.
    static std::vector<int> getAllSkillList(int type, int giftLevel);
    static bool isUltraSkill(int type, int skillId, int giftLevel);

    /// The jobs on offer to a hero; none once it has one.
    static std::vector<int> getJobList(int type, int currentJob);
    /// The kinds that a placed tower can be upgraded into in the current battle.
    static std::vector<int> getUpgradeList(int type);

    static bool isBase(int type);
    static bool isSecond(int type);
    static bool isHigh(int type) { return isSecond(type); }
    static bool isHero(int type);
    static bool canUpgrade(int type);
    /// Whether the kind's ring offers skills.
    static bool isSkill(int type);
    static bool isHasHero(int type);
};
