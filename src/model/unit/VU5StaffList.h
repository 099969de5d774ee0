#pragma once

#include <vector>

/// Which unit kinds the player may build in a battle: nearly all of them, except in the teaching stages and in the
/// eighth chapter, where each cleared stage frees a few more.
class VU5StaffList {
public:
    static std::vector<int> getStaffList(int mode, int difficulty, int chapter, int stage);
    /// The eighth chapter's starting units and those freed so far.
    static std::vector<int> getChapter8StaffList();
    static std::vector<int> getChapter8FreeList();
    /// The units that clearing one stage of the eighth chapter frees.
    static std::vector<int> getChapter8StallListForStage(int stage);
};
