#include "model/player/task/TaskData.h"

void TaskData::init() {
    TaskData fresh;
    fresh.prize = std::move(prize);
    fresh.index1 = index1;
    fresh.index2 = index2;
    fresh.index3 = index3;
    *this = std::move(fresh);
}

void TaskData::read(ReplyValue detail) {
    detail["task_id"].readInto(taskId);
    detail["task_desc"].readInto(description);
    detail["val_1"].readInto(val1);
    detail["val_2"].readInto(val2);
    detail["val_3"].readInto(val3);
    detail["val_4"].readInto(target);
    // The progress of holding a resource is the wallet itself, which the server does not track.
    if (taskId != taskKind::HoldResource)
        detail["val_x"].readInto(progress);
    detail["prize"].readInto(prize);
    detail["task_type"].readInto(taskType);
}
