#pragma once

#include "model/player/task/PubItemData.h"

/// Holds the player's tavern commissions, and rolls new ones when the server says that some may be proposed.
class VU5TaskManager : public engine::Ref {
public:
    using Tasks = std::vector<engine::Strong<PubItemData>>;

    static VU5TaskManager* getInstance();

    /// Adds the records; of two with the same serial, the first stays.
    void loadTaskInfo(const Tasks& records);
    void removeAndClearTaskMap() { taskMap.clear(); }
    /// All records, in the order they were added.
    Tasks getAllTaskData() const { return taskMap; }
    Tasks getTaskData(oldTaskType kind) const;
    bool isTaskType(oldTaskType kind) const { return !getTaskData(kind).empty(); }

    /// Whether new commissions may be proposed now, and how many.
    void setCanTask(bool allowed) { canTask = allowed; }
    bool getCanTask() const { return canTask; }
    void setTaskNum(int count) { taskNum = count; }
    int getTaskNum() const { return taskNum; }

    /// The descriptor of a random commission; one roll in nine gives the empty text.
    static std::string randmonTask();
    /// As many descriptors as the server asked for, joined by commas: the "tasks" of a proposal.
    std::string rollTaskList() const;

private:
    Tasks taskMap;
    bool canTask = false;
    int taskNum = 0;
};
