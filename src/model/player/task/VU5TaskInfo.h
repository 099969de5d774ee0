#pragma once

#include "model/player/task/TaskData.h"
#include "tables/data/ItemAmount.h"

#include <vector>

/// The player's tasks: first a chain of daily tasks with fixed prizes, then commissioned ones whose demands and rewards
/// grow with the streak of tasks finished in a row. It holds the current task and the chains' counters, rolls the next
/// task and words it.
class VU5TaskInfo : public engine::Ref {
public:
    /// An outcome of a weighted draw.
    struct Chance {
        int outcome;
        int weight;
        bool operator==(const Chance&) const = default;
    };

    TaskData currentTask;
    int requestType = -1; ///< see taskRequest
    int buffStackMax = 3;

    // What the commission panel remembers between its openings
    bool hasTaskDetail = false;
    bool dailyChainDone = false;
    bool entrustChainDone = false;
    bool newDay = false;
    bool welcomePending = false;
    bool freshTask = false; ///< the server has reported a task without progress

    // Counters

    /// Takes the counters and the player's buffs from a "task_global" object.
    void readCounters(ReplyValue counters);
    bool isInDailyChain() const { return dailyFinishCount < dailyFinishCountMax; }
    /// The streak, and the bound shown beside it.
    int getCurrentTime() const { return currentTime; }
    void setCurrentTime(int value) { currentTime = value; }
    int getMaxTime() const { return maxTime; }
    void setMaxTime(int value) { maxTime = value; }
    /// Re-rolls left.
    int getChanceTime() const { return chanceTime; }
    void setChanceTime(int value) { chanceTime = value; }
    /// Commissioned tasks finished and allowed today.
    int getFinishCount() const { return finishCount; }
    void setFinishCount(int value) { finishCount = value; }
    int getFinishCountMax() const { return finishCountMax; }
    void setFinishCountMax(int value) { finishCountMax = value; }
    /// Daily tasks finished and allowed today.
    int getDailyFinishCount() const { return dailyFinishCount; }
    void setDailyFinishCount(int value) { dailyFinishCount = value; }
    int getDailyFinishCountMax() const { return dailyFinishCountMax; }
    void setDailyFinishCountMax(int value) { dailyFinishCountMax = value; }

    // Texts

    static std::string getTaskTitle(int kind);
    /// The current task's values, worded as a task of that kind.
    std::string getTaskDescribe(int kind) const;
    static std::string getMonsterName(int unitType);
    static std::string getResName(int rewardType);
    /// The number of the boss's stage, counted from 1; empty for any other unit.
    static std::string getBossPosition(int unitType);
    /// The number of characters in a text.
    static int getStringLength(std::string_view text);
    static int getNameLength(std::string_view text) { return getStringLength(text); }

    // Rewards

    /// The strength of one stack of a task buff, in percent.
    static int getBuffEachRate(int index);
    /// The prize of a place in the daily chain.
    static ItemAmounts getDailyPrizeShow(int prizeIndex);
    /// What a streak multiplies the reward by.
    static float getRewardTimes(int streak);
    /// The points that the current task is worth as a task of that kind, and the same with a streak's bonus.
    float getTaskRewardPoint(int kind) const;
    float getRewardTotal(int streak, int kind) const;
    static float getMonsterBasicReward(int unitType);
    static float getEquipQualityReward(int quality, int kind);
    static float getResReward(int resourceType);
    static float getStoneReward(int unitType);
    /// The reward types open to the current task. Notes its points and the quality of an equipment reward in it.
    std::vector<Chance> getTaskRewardType(int kind);
    int getRandRewardType(int kind);
    static int getRewardNum(int rewardType, int points);
    /// Writes the current task's prize text.
    void logReward(int rewardType, int amount, int kind);
    static int getEssenceType();
    static int getEssenceNumber(int itemId);
    static float getGoodsReward(int itemId);

    // Rolling the next task

    /// Draws a kind for the daily chain, and one for the commissioned chain.
    int getDailyTaskIndex();
    static int getTaskIndex();
    /// Replaces the current task by a new one of that kind. With claim, the one it replaces counts as finished.
    void getNewTask(int kind, bool claim);
    /// The base in the daily chain; otherwise up to factor times as much, by the streak.
    int getTaskNumber(int base, int factor) const;
    static float getMultipleRate(int streak);

    static std::vector<int> getMonsters(int chapter);
    static std::vector<int> getBoss(int chapter);
    static int getMonsterIndex(int chapter);
    static int getBossIndex(int chapter);
    static int getRandEquipIndex(int chapter);
    static int getRandAllEquipIndex(int boxLevel);
    static int getRandOtherEquipIndex(int boxLevel);
    static int getResTypeNeed();
    static int getUnitIndex();
    int getBuildType() const;
    static int getBuildTowerIndex(int group);

    int getMonsterNum(int unitType) const;
    static int getNowResNum(int resourceType);
    /// The part of the reward being claimed that is of that resource.
    int getMoreResNumberWhenSame(int resourceType) const;
    int getResNumber(int resourceType) const;
    int getBoxNum(int boxKind) const;
    int getPvpWinTimes() const { return getTaskNumber(1, 4); }
    int getPvpTimes() const { return getTaskNumber(1, 6); }
    int getStoneNum(int unitType) const { return getTaskNumber(1, unitType > 9 ? 2 : 5); }
    int getCostFood() const { return getTaskNumber(10, 10); }
    int getBuildNeed() const { return getTaskNumber(10, 15); }
    static int getShopNum();

private:
    /// One outcome, each as likely as its weight; -1 from an empty list.
    static int pick(const std::vector<Chance>& chances);
    /// Any one of them; -1 from an empty list.
    static int pickAny(const std::vector<int>& outcomes);
    /// Whether the task being rolled takes the last daily place or a later one, and so pays as a commission.
    bool isClosingTask() const { return dailyFinishCount + 1 >= dailyFinishCountMax; }
    void rollDemand(int kind);
    void setDailyReward(int prizeIndex);
    std::vector<int> buffsWithRoom() const;
    std::string rollBuffPrize(int amount);

    int currentTime = 0;
    int maxTime = 0;
    int chanceTime = 0;
    int finishCount = 0;
    int finishCountMax = 0;
    int dailyFinishCount = 0;
    int dailyFinishCountMax = 0;
};
