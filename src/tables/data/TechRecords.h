#pragma once

#include <array>
#include <span>
#include <string_view>

/// A technology, which is researched in one step.
struct TechRecord {
    int id;
    int row;
    int column;
    int points;
    std::array<int, 3> prerequisites; ///< Padded with 0.
    std::string_view name;
    std::string_view description;
};

/// All pages, in id order.
std::span<const TechRecord> techRecords();
