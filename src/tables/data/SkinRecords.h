#pragma once

#include <span>
#include <string_view>

/// An alternative look of a hero, which shows once the hero has taken the skin's job.
struct SkinRecord {
    int id;
    int hero;
    int job;
    std::string_view image;
    std::string_view title;
    std::string_view description;
};

/// In id order, which is also the order of each hero's list.
std::span<const SkinRecord> skinRecords();
