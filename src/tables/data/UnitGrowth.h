#pragma once

#include <span>
#include <string_view>

/// How a kind grows with level and grade, and how it charges its ultimate skill.
struct UnitGrowth {
    int type;
    std::span<const float> attackFactors;
    std::span<const float> hpFactors;
    int attackPerGrade = 0;
    int hpPerGrade = 0;
    float attackEnergy = 0;
    float timeEnergy = 0;
    float hurtEnergy = 0;
};

/// The same in words, as the hero panel shows it.
struct UnitGrowthTexts {
    int type;
    std::string_view strength, agility, intelligence;
    std::string_view grade; ///< Lines joined by commas.
    std::string_view level{};
};

/// Null for a kind that has none.
const UnitGrowth* findUnitGrowth(int type);
const UnitGrowthTexts* findUnitGrowthTexts(int type);
