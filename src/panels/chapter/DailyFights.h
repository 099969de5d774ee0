#pragma once

#include "model/player/VU5ChapterInfo.h"
#include "net/Reply.h"

/// Today's fights on the stages of one chapter, on a difficulty that limits them.
class DailyFights {
public:
    /// How many more may be bought for one stage in a day.
    static constexpr int BuyLimit = 3;

    /// Takes the "now" object of a counter block; without one nothing changes.
    void read(ReplyValue stages);

    int used(int stage) const { return counts[stage].used; }
    int bought(int stage) const { return counts[stage].bought; }
    int left(int stage, int limit) const;

private:
    struct Count {
        int used = 0;
        int bought = 0;
    };
    std::array<Count, VU5ChapterInfo::StageCount> counts;
};
