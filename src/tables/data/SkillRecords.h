#pragma once

#include <array>
#include <span>
#include <string_view>

/// The numbers of a skill. Its name and description are in the skill text table, where each "x" stands for the value
/// of the next formula.
struct SkillRecord {
    int id;
    std::string_view image;
    int levels;
    int cost;
    bool usable;
    int unlockBase = 0;
    int unlockStep = 0; ///< Not 0 for the skills that are raised with books and gold.
    std::array<std::string_view, 4> formulas{};
    std::string_view upgrade{}; ///< Lines joined by commas.
};

/// In id order, without gaps.
std::span<const SkillRecord> skillRecords();
