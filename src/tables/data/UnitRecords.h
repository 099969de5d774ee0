#pragma once

#include <span>
#include <string_view>

/// The base numbers of a tower, hero, job or enemy kind. Its texts are in the text tables.
struct UnitRecord {
    struct Frames {
        int attack, walk, idle, dying, death;
    };

    int type;
    std::string_view image;
    int attack;
    int hp;
    int interval;
    int range;
    int speed;
    int cost;
    Frames frames{};
    int appearance = -1; ///< The stage key at which an enemy is first met.
    int heal = 0;
};

/// Each table is in the order of its ids, without gaps.
std::span<const UnitRecord> towerRecords();
std::span<const UnitRecord> jobRecords();
std::span<const UnitRecord> enemyRecords();
