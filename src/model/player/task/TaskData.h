#pragma once

#include "app/ids/TaskIds.h"
#include "engine/core/Ref.h"
#include "net/Reply.h"

#include <string>

class VU5ItemStruct;

/// The one task that the player is working on. The game rolls it and the server keeps it.
struct TaskData {
    int taskId = -1;  ///< see taskKind
    int taskType = 0; ///< see taskChain
    std::string description;
    int val1 = -1, val2 = -1, val3 = -1;
    int index1 = -1, index2 = -1, index3 = -1; ///< spare values
    int rollYear = 0;                          ///< the local date of the roll: years since 1900, day of the year
    int rollDay = 0;

    int progress = -1;
    int target = -1; ///< 0 or less for a task that is finished by handing something in
    bool finished = false;
    engine::Weak<VU5ItemStruct> handInItem;
    int battleKills = 0; ///< monsters of the wanted kind killed in the running battle

    std::string prize; ///< the reward as the server stores it; see prizeForm
    float rewardPoints = -1;
    int rewardType = -1; ///< see taskReward
    int rewardAmount = -1;
    int rewardQuality = -1;
    int buffIndex = -1;

    /// Starts afresh, keeping only the prize text and the spare values.
    void init();
    /// Takes the members of a reply's task object.
    void read(ReplyValue detail);
    bool isFinish() const { return target > 0 ? progress >= target : finished; }

    int getTaskID() const { return taskId; }
    void setTaskID(int kind) { taskId = kind; }
    int getIndex1() const { return index1; }
    void setIndex1(int value) { index1 = value; }
    int getIndex2() const { return index2; }
    void setIndex2(int value) { index2 = value; }
    int getIndex3() const { return index3; }
    void setIndex3(int value) { index3 = value; }
};
