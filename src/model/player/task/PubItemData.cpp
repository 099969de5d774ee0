#include "model/player/task/PubItemData.h"

#include "app/Engine.h"

namespace {

constexpr int KindCount = static_cast<int>(oldTaskType::Arena) + 1;

} // namespace

PubItemData* PubItemData::create(int caseId, std::string snId, oldTaskType taskType, bool finished,
                                 std::string titleId) {
    auto* task = make<PubItemData>();
    task->caseId = caseId;
    task->snId = std::move(snId);
    task->taskType = taskType;
    task->finished = finished;
    task->titleId = std::move(titleId);
    return task;
}

std::vector<Strong<PubItemData>> PubItemData::readList(ReplyValue list) {
    std::vector<Strong<PubItemData>> tasks;
    for (const ReplyValue element : list) {
        const int kind = element["case_id"].toInt();
        if (kind < 0 || kind >= KindCount) {
            logWarning("skipped tavern task {} of kind {}", element["sn_id"].text(), kind);
            continue;
        }
        PubItemData* task = create(kind, element["sn_id"].text(), static_cast<oldTaskType>(kind),
                                   element["finished"].toBool(), element["title_id"].text());
        task->valNow = element["val_now"].toInt();
        task->valMax = element["val_max"].toInt();
        task->gold = element["gold"].text();
        task->diamond = element["diamond"].text();
        task->food = element["food"].text();
        task->honor = element["honor"].text();
        task->ext1 = element["ext_1"].text();
        task->ext2 = element["ext_2"].text();
        tasks.emplace_back(task);
    }
    return tasks;
}
