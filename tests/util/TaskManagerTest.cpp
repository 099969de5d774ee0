/*
 * Checks how the task manager files the tasks it is given and how it rolls a random list of new
 * ones.
 */
#include "support/TestEngine.h"
#include "util/VU5TaskManager.h"

#include <gtest/gtest.h>

TEST(TaskManager, KeepsTheFirstRecordOfASerial) {
    TestEngine engine;
    VU5TaskManager& tasks = *VU5TaskManager::getInstance();
    tasks.loadTaskInfo({PubItemData::create(4, "9", oldTaskType::Escort, false, ""),
                        PubItemData::create(3, "9", oldTaskType::Bounty, false, ""),
                        PubItemData::create(4, "2", oldTaskType::Escort, false, "")});
    // The Bounty record repeats serial "9" and is dropped, while the last record shares only its
    // first argument and stays.
    ASSERT_EQ(tasks.getTaskData(oldTaskType::Escort).size(), 2u);
    EXPECT_EQ(tasks.getAllTaskData().back()->snId, "2");
    EXPECT_FALSE(tasks.isTaskType(oldTaskType::Bounty));
}

TEST(TaskManager, RollsKindSevenTwiceAsOftenAndKeepsEmptyRollsInTheList) {
    TestEngine engine;
    VU5TaskManager::getInstance()->setTaskNum(9000);
    // With a comma at both ends, each roll follows a comma, and an empty one shows up as a comma
    // too.
    const std::string list = "," + VU5TaskManager::getInstance()->rollTaskList() + ",";
    std::map<char, int> starts;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i - 1] == ',')
            ++starts[list[i]];
    EXPECT_EQ(starts.size(), 8u);
    // Kind 7 takes two of nine equal shares, so 2000 of 9000 rolls; the other seven outcomes get
    // 1000 each.
    for (const char start : std::string{",0234567"})
        EXPECT_NEAR(starts[start], start == '7' ? 2000 : 1000, 150) << start;
}
