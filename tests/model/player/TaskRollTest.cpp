/*
 * Rolls tasks many times and checks which kinds, amounts and prizes can come out. The fixture
 * resets the models and fixes the random seed, so a run can be repeated. The tests set the daily
 * chain, the streak and the cleared chapters, then draw, and read the result from the current
 * task, which each roll rewrites. Some expectations list exactly the possible results, others
 * follow one prize or bound the wording.
 */
#include "app/VU5Global.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "server/ledger/Bag.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

class TaskRoll : public testing::Test {
protected:
    TaskRoll() {
        global().initInfo();
        randomSource().seed(7);
    }

    static void clearChapters(int count) {
        // Only adds clears and takes none back, so later calls in a test must use growing counts
        // to mean anything.
        for (int chapter = 0; chapter < count; ++chapter)
            for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage)
                chapterInfo().setChapter(0, chapter, stage, 10);
    }

    void setDailyChain(int finished, int allowed) {
        tasks.setDailyFinishCount(finished);
        tasks.setDailyFinishCountMax(allowed);
    }

    /// The different results of many draws.
    static std::set<int> outcomes(auto draw) {
        std::set<int> seen;
        // 2000 draws make it very unlikely that a possible result is missed, so an exact match
        // also shows that no other result occurs. The set is sorted, which the expected lists rely
        // on.
        for (int round = 0; round < 2000; ++round)
            seen.insert(draw());
        return seen;
    }

    TestEngine engine;
    VU5TaskInfo& tasks = taskInfo();
    // Refers to the task inside the model, so it shows each new roll without being fetched again.
    TaskData& task = tasks.currentTask;
};

TEST_F(TaskRoll, KindsDependOnChainAndProgress) {
    EXPECT_THAT(outcomes([&] { return tasks.getDailyTaskIndex(); }), ElementsAre(0, 2, 8, 11, 12, 14, 15, 17));
    EXPECT_THAT(outcomes(tasks.getTaskIndex), ElementsAre(0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 17));
    clearChapters(3);
    EXPECT_THAT(outcomes(tasks.getTaskIndex), testing::IsSupersetOf({7, 11, 14}));

    tasks.welcomePending = true;
    task.taskType = taskChain::Daily;
    // The first draw uses up the pending welcome, and the next one moves on to the first daily
    // kind.
    EXPECT_EQ(tasks.getDailyTaskIndex(), taskKind::Welcome);
    EXPECT_EQ(tasks.getDailyTaskIndex(), taskKind::FirstDaily);
}

TEST_F(TaskRoll, DailyTasksSpareTheLastChapterCleared) {
    clearChapters(3);
    const auto chapterOfStageTask = [&] {
        tasks.getNewTask(taskKind::ClearStage, false);
        return task.val1;
    };
    // With chapters 0 to 2 cleared, a daily task picks only 0 or 1. With 4 of 5 done the next task
    // is commissioned, and chapter 2 becomes possible.
    setDailyChain(0, 5);
    EXPECT_THAT(outcomes(chapterOfStageTask), ElementsAre(0, 1));
    EXPECT_EQ(task.taskType, taskChain::Daily);
    setDailyChain(4, 5);
    EXPECT_THAT(outcomes(chapterOfStageTask), ElementsAre(0, 1, 2));
    EXPECT_EQ(task.taskType, taskChain::Commissioned);
}

TEST_F(TaskRoll, CountsGrowWithTheStreakOutsideTheDailyChain) {
    EXPECT_THAT(outcomes([&] { return tasks.getTaskNumber(10, 7); }), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(outcomes([&] { return tasks.getTaskNumber(1, 4); }), ElementsAre(1));
    tasks.setCurrentTime(30);
    // The last element of the sorted set is the largest draw: at a streak of 30 a base of 10
    // reaches 70.
    EXPECT_EQ(*outcomes([&] { return tasks.getTaskNumber(10, 7); }).rbegin(), 70);

    // The streak of 30 is still set, yet the daily chain asks for a plain 23, and one level of
    // tech 51 lowers it to 20.
    setDailyChain(0, 8);
    EXPECT_EQ(tasks.getMonsterNum(1009), 23);
    techInfo().setTechLevel(51, 1);
    EXPECT_EQ(tasks.getMonsterNum(1009), 20);
}

TEST_F(TaskRoll, TheDailyPrizeMovesOnWithAClaimOnTheSameDay) {
    setDailyChain(3, 8);
    tasks.getNewTask(taskKind::ClearStage, false);
    EXPECT_EQ(task.prize, "3#20");
    tasks.getNewTask(taskKind::ClearStage, true);
    EXPECT_EQ(task.prize, "0#2000");
    // Moves the last roll into another year, so the claim no longer falls on the same day and the
    // prize starts over.
    task.rollYear -= 1;
    task.rollDay = 5;
    tasks.getNewTask(taskKind::ClearStage, true);
    EXPECT_EQ(task.prize, "3#20");
}

TEST_F(TaskRoll, AResourceTaskCountsThePrizeBeingClaimed) {
    playerInfo().setGold(100);
    setDailyChain(0, 8);
    tasks.requestType = taskRequest::Claim;
    do {
        // A roll overwrites the prize, so it is set again before every try until the random
        // resource is gold. The 500 being claimed counts with the 100 held, giving a progress of
        // 600 and a target 1000 above it.
        task.prize = "0#500";
        tasks.getNewTask(taskKind::HoldResource, true);
    } while (task.val1 != taskReward::Gold);
    EXPECT_EQ(task.progress, 600);
    EXPECT_EQ(task.target, 1600);
}

TEST_F(TaskRoll, PointsDecideWhichRewardsArePossible) {
    using namespace taskReward;
    const auto extraTypes = [&](int kind, int val1, int val2, int streak) {
        task.val1 = val1;
        task.val2 = val2;
        tasks.setCurrentTime(streak);
        std::vector<int> types;
        for (const auto& chance : tasks.getTaskRewardType(kind))
            types.push_back(chance.outcome);
        // The first five types are skipped, and the list must hold at least that many. Only the
        // types that depend on points or on free buffs are compared.
        return std::vector(types.begin() + 5, types.end());
    };
    EXPECT_THAT(extraTypes(taskKind::KillMonsters, 1017, 5, 0), ElementsAre(Equipment, Buff));
    EXPECT_EQ(task.rewardQuality, 2);
    EXPECT_THAT(extraTypes(taskKind::KillMonsters, 1017, 5, 20), ElementsAre(Equipment, Buff, ExtraChance));
    EXPECT_EQ(task.rewardQuality, 3);
    EXPECT_THAT(extraTypes(taskKind::WinPvp, 0, 20, 49), ElementsAre(TrainingBook, LegendPiece));
    EXPECT_EQ(task.rewardPoints, 150);
    EXPECT_EQ(tasks.getRewardNum(Gold, 12), 1200);
    EXPECT_EQ(tasks.getRewardNum(Buff, 14), 1);

    // Leaves index 4 as the only buff not held, so the logged reward can fall nowhere else and its
    // 2 stands in the fifth place. Once index 4 is taken too, the buff reward disappears from the
    // choices.
    for (int index : {0, 1, 2, 3, 5})
        playerInfo().setBuff(index, 5);
    EXPECT_EQ(playerInfo().getBuff(0), 12);
    tasks.logReward(Buff, 2, 0);
    EXPECT_EQ(task.prize, "9#0;0,1;0,2;0,3;0,4;2,5;0");
    playerInfo().setBuff(4, 3);
    EXPECT_THAT(extraTypes(taskKind::KillMonsters, 1017, 5, 0), ElementsAre(Equipment));
}

TEST_F(TaskRoll, EveryKindIsWordedAndPaysSomethingTheServerCanRead) {
    for (const int chapters : {0, 4, 11}) {
        clearChapters(chapters);
        for (int round = 0; round < 2000; ++round) {
            // Goes through kinds 0 to 19 in turn and raises the streak by one after each full
            // round, up to 99.
            const int kind = round % 20;
            tasks.setCurrentTime(round / 20);
            tasks.getNewTask(kind, false);
            ASSERT_FALSE(tasks.getTaskTitle(kind).empty());
            // Rejects an empty text, a placeholder left unfilled, a -1, an empty value before a
            // closing bracket and the word for unknown.
            ASSERT_THAT(task.description, testing::Not(testing::ContainsRegex("^$|%|-1|：）|未知"))) << kind;
            ASSERT_THAT(task.prize, testing::MatchesRegex("[0-9]+#[0-9].*"));
            if (task.prize.starts_with("7#")) {
                // The part after "7#" is handed to the server's own parser, which must read
                // exactly one item from it.
                ASSERT_EQ(server::parseItemRecords(task.prize.substr(2)).size(), 1u) << task.prize;
            }
        }
    }
    EXPECT_THAT(takeDefects(), testing::IsEmpty());
}

} // namespace
