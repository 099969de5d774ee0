#pragma once

#include <vector>

/// One number of a skill, with its value at each level.
struct VU5Number {
    std::vector<int> valueList; ///< The first entry is level 1.
    int displayScale = 0;       ///< Decimal places: 1 for tenths, 2 for hundredths.

    /// The value at a level, or at the nearest level that has one; 0 when there is none at all.
    int atLevel(int level) const {
        if (valueList.empty())
            return 0;
        if (level > static_cast<int>(valueList.size()))
            return valueList.back();
        return valueList[level < 1 ? 0 : level - 1];
    }
};
