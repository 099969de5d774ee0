/*
 * Turns the server's task list into records and gives each kind its fixed title, text and picture.
 * The table is indexed by the value of oldTaskType, so its rows must keep the order of that enum.
 * Its length also decides which kinds readList accepts.
 */
#include "model/player/task/PubItemData.h"

#include "app/Engine.h"

namespace {

// clang-format off
constexpr TavernTaskKind tavernKinds[] = {
    {"击杀敌人", "最近野外总是游荡着许多骷髅战士,给村民造成了困扰,请消灭20个", "pub_icon1.png", false},
    {"寻找道具", "炉火城的铁匠打造绝世神兵需要5块燧石，把东西拿来就可以领奖励啦", "pub_icon3.png", false},
    {"保卫战", "听说三钟村又遭到攻击了，请务打退敌人，拜托了。", "pub_icon5.png", true},
    {"悬赏令", "这次是国王发布的悬赏令，悬赏消灭黑衣人", "pub_icon7.png", true},
    {"护卫", "取得一场竞技场的胜利就来找我领取奖励吧", "pub_icon9.png", true},
    {"大显身手", "帝国军队正在招募勇士，你需要3场战斗胜利就能证明自己。怎么样？够简单吧", "pub_icon11.png", false},
    {"无尽试炼", "在无尽试炼里击退50波敌人就可以领取奖赏了，还等什么，快去吧！", "pub_icon12.png", false},
    {"搜寻宝物", "德里克公爵又碰到难题，把传家宝放在哪个箱子居然忘记了，帮他找出来吧", "pub_icon13.png", true},
    {"竞技场勇士", "取得一场竞技场的胜利就来找我领取奖励吧", "pub_icon14.png", false},
};
// clang-format on

constexpr int KindCount = std::ssize(tavernKinds);

} // namespace

// The pointer leads into a static table, so it stays valid and the caller must not free it.
const TavernTaskKind* tavernTaskKind(oldTaskType kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < KindCount ? &tavernKinds[index] : nullptr;
}

// Progress and target both start at 0, so isFinish() is true until readList fills them in.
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
        // Checked before the cast to oldTaskType. With nine rows, kinds 0 to 8 pass; a 9 is logged
        // and skipped, and the rest of the list is still read.
        if (kind < 0 || kind >= KindCount) {
            logWarning("skipped tavern task {} of kind {}", element["sn_id"].text(), kind);
            continue;
        }
        // The one number from "case_id" serves as both caseId and taskType.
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
