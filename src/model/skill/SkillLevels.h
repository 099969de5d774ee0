#pragma once

#include <vector>

/// How far the player has raised one skill of a unit. A skill is named by its place: the normal skills count from
/// 1, the ultimate ones from 100.
struct SkillLevel {
    static constexpr int FirstUltraIndex = 100;

    int index = 0;
    int level = 0;

    bool operator==(const SkillLevel&) const = default;
};

using SkillLevels = std::vector<SkillLevel>;
