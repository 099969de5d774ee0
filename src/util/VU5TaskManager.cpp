/*
 * Keeps task records in one list without duplicate serials, filters them by type, and builds
 * proposal text by drawing from a fixed table of descriptors.
 */
#include "util/VU5TaskManager.h"

#include "app/Engine.h"

namespace {

/// By roll. The first field is the kind, the fourth the amount, the fifth the enemy to kill.
constexpr std::array descriptors = {
    "0:0:0:20:1009:0:0:50:0:0", //
    "",
    "2:0:0:1:0:0:0:50:0:0",
    "3:0:0:1:0:0:0:50:0:0",
    "4:0:0:1:0:0:0:50:0:0",
    "5:0:0:5:0:0:0:50:0:0",
    "6:0:0:50:0:0:0:50:0:0",
    "7:0:0:1:0:0:0:50:0:0",
    "7:0:0:1:0:0:0:50:0:0",
};

} // namespace

VU5TaskManager* VU5TaskManager::getInstance() {
    return &singleton<VU5TaskManager>();
}

void VU5TaskManager::loadTaskInfo(const Tasks& records) {
    // Each record is checked against the list as it grows, so a serial repeated within one batch
    // is also added once.
    for (const auto& record : records)
        if (std::ranges::none_of(taskMap, [&](auto& held) { return held->snId == record->snId; }))
            taskMap.push_back(record);
}

VU5TaskManager::Tasks VU5TaskManager::getTaskData(oldTaskType kind) const {
    Tasks ofKind;
    std::ranges::copy_if(taskMap, std::back_inserter(ofKind), [kind](auto& task) { return task->taskType == kind; });
    return ofKind;
}

std::string VU5TaskManager::randmonTask() {
    return descriptors[randomSource().below(descriptors.size())];
}

std::string VU5TaskManager::rollTaskList() const {
    std::string list;
    // An empty roll keeps its place: three rolls with an empty second one give "a,,b". A count of
    // 0 or less gives empty text.
    for (int i = 0; i < taskNum; ++i)
        list += (i > 0 ? "," : "") + randmonTask();
    return list;
}
