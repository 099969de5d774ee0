#pragma once

#include <string>
#include <vector>

/// One technology: its place on its page, what it costs and needs, and how far the player has researched it.
class VU5TechModel {
public:
    int getLevel() const { return level; }
    void setLevel(int newLevel) { level = newLevel; }
    int getMaxLevel() const { return maxLevel; }
    void setMaxLevel(int newLevel) { maxLevel = newLevel; }

    int id = -1;
    int column = -1; ///< Columns and rows count from 1.
    int row = -1;
    std::string name;
    std::string description;
    std::vector<int> costList;         ///< Points for the step from each level to the next.
    std::vector<int> prerequisiteList; ///< Technologies to learn first.

private:
    int level = 0;
    int maxLevel = -1;
};
