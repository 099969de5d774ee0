#pragma once

#include "app/ids/SkillIds.h"
#include "model/skill/VU5Number.h"

#include <string>
#include <string_view>
#include <vector>

/// The definition of a skill: its texts, its price in battle, its numbers at each level and what raising it costs.
class VU5SkillModel {
public:
    enum UseType { Plain = 0, Usable = 1, Passive = 2 };

    /// Appends all skills in id order, with texts in the current language.
    static void getModelList(std::vector<VU5SkillModel>& models);
    /// Appends the values of a formula: "线性,first:step" or "离散,level:value|level:value". A scale word, "十进位" or
    /// "百进位", may stand before the parameters.
    static void setNumbers(std::string_view formula, VU5Number& list, int count);

    /// Whether learning the skill benefits the whole side.
    static bool isCoSkill(int skillId);
    /// The skill that builds a kind of trap; -1 for an unknown kind.
    static int getSkillTypeForTrap(int trapKind);

    /// One of the pieces that the description's numbers stand between; empty beyond the last.
    std::string getDescribe(int index) const;
    /// The gold it costs in battle.
    int getCost() const { return cost; }
    bool isUltra() const;
    bool isPvP() const;
    /// The grade, or for a dragon the size, that it takes to go on from a level.
    int getNeed(int level) const { return unlockBase + (level + 1) * unlockStep; }
    int getBookCost(int level) const { return bookCosts.atLevel(level); }
    int getGoldCost(int level) const { return goldCosts.atLevel(level); }

    int skillId = 0;
    std::string name;
    std::string imageName; ///< The ring button is "button<imageName>.png".
    std::vector<std::string> describeList;
    std::vector<std::string> upgradeList; ///< What one more level adds, in words.
    VU5Number number1, number2, number3, number4;
    VU5Number goldCosts, bookCosts;
    int cost = 0;
    UseType useType = Plain;
    int levelLimit = 0;
    int unlockBase = 0;
    int unlockStep = 0;
};
