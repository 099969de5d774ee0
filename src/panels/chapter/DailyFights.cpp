/*
 * Reads each stage's used and bought fights from the keys "s0", "s1" and so on, and works out how
 * many are left.
 */
#include "panels/chapter/DailyFights.h"

void DailyFights::read(ReplyValue stages) {
    if (!stages)
        return;
    for (int stage = 0; stage < std::ssize(counts); ++stage) {
        const ReplyValue count = stages[fmt::format("s{}", stage)];
        counts[stage] = {count["fight"].toInt(), count["add"].toInt()};
    }
}

int DailyFights::left(int stage, int limit) const {
    // A limit of 3 with 3 used and 1 bought leaves 1. Starting in 64 bits keeps the sum from
    // overflowing before it is clamped.
    const auto fights = std::int64_t{limit} - used(stage) + bought(stage);
    return static_cast<int>(std::clamp<std::int64_t>(fights, 0, std::numeric_limits<int>::max()));
}
