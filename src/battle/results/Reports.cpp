/*
 * Holds the steps that the result handlers of several modes share: opening the screen, taking in
 * the festival and task blocks of a reply, and reckoning what a battle adds to the current task
 * and its loot. The reply steps run before the screen opens, while the task and loot steps run
 * before a result is sent.
 */
#include "battle/results/Reports.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/results/VU5ResultPanel.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"

void openResultScreen(VU5BattleLayer& battle) {
    openPanel(battle.resultPanel, PanelHost::Battle);
}

void applyFestivalAndTask(VU5BattleLayer& battle, ReplyValue data) {
    VU5PlayerInfo& player = playerInfo();
    const ReplyValue festival = data["festival"];
    // Without a festival block the present amount is written back, so nothing changes.
    player.setShopCoin(festival["ecoin"].toInt(player.getShopCoin()));
    if (const ReplyValue won = festival["ecoin_add"])
        battle.resultPanel->setActivityCoin(won.toInt());
    festival["coinname"].readInto(player.coinName);
    player.setEcoinIcon(festival["coinicon"].toInt(player.getEcoinIcon()));
    taskInfo().currentTask.read(data["taskup"]);
}

int takeStageTaskProgress(const VU5BattleLayer& battle) {
    TaskData& task = taskInfo().currentTask;
    // The count is cleared whatever the current task is, so that kills of this battle can't be
    // credited to a later one.
    const int kills = std::exchange(task.battleKills, 0);
    switch (task.getTaskID()) {
    case taskKind::KillMonsters: return kills;
    // The comparison becomes 1 or 0. A boss doesn't count in endless play, whereas clearing a
    // stage below does.
    case taskKind::DefeatBoss: return !battle.stageEndless && task.val2 == battle.chapter && task.val3 == battle.stage;
    case taskKind::ClearStage: return task.val1 == battle.chapter && task.val2 == battle.stage;
    case taskKind::BuildTowers: return battle.getTaskBuild();
    case taskKind::FirstDaily: return 1;
    default: return 0;
    }
}

std::string rollLootRecords(const std::string& lootText, int difficulty) {
    return itemInfo().reckonLoots(lootText, lootSource::Battle, difficulty, openedBox::None);
}
