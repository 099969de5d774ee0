/*
 * Keeps one score per difficulty, chapter and stage, and derives from it what is cleared, how many
 * stars it earns and what is open. setChapter writes the table and getChapter reads it, both
 * behind the same range test. The pass, star and unlock queries go through getChapter and store no
 * result, so a new score shows in the next query. The static functions at the end read none of the
 * scores.
 */
#include "model/player/VU5ChapterInfo.h"

#include "app/ids/BattleIds.h"
#include "app/ids/IdTests.h"
#include "app/ids/ItemIds.h"
#include "util/CsvTools.h"
#include "util/VU5Dice.h"

namespace {

using difficulties::Elite;
using difficulties::Hell;
using difficulties::King;
using difficulties::Normal;

/// A normal stage scores the lives that are left.
constexpr int PerfectScore = 10;
constexpr int TwoStarScore = 5;
constexpr int BranchingChapter = 7;
constexpr int FirstChapterNameText = 713;

// Guards the raw array indexing in setChapter and getChapter, since std::array's operator[] checks
// no bounds. Chapters run from 0 to 10 and stages from 0 to 11.
bool isStage(int difficulty, int chapter, int stage) {
    return isBetween(difficulty, Normal, King) && isBetween(chapter, 0, VU5ChapterInfo::ChapterCount - 1) &&
           isBetween(stage, 0, VU5ChapterInfo::StageCount - 1);
}

// Each call of holds returns a bool that adds 0 or 1, so the sum is the number of indices from 0
// to count - 1 that meet the condition.
int countBelow(int count, auto holds) {
    int found = 0;
    for (int index = 0; index < count; ++index)
        found += holds(index);
    return found;
}

} // namespace

void VU5ChapterInfo::setChapter(int difficulty, int chapter, int stage, int score) {
    if (isStage(difficulty, chapter, stage))
        stageRecords[difficulty][chapter][stage] = score;
}

int VU5ChapterInfo::getChapter(int difficulty, int chapter, int stage) const {
    return isStage(difficulty, chapter, stage) ? stageRecords[difficulty][chapter][stage] : 0;
}

// An unplayed stage and one out of range both read as 0, so neither counts as passed.
bool VU5ChapterInfo::isPass(int difficulty, int chapter, int stage) const {
    return getChapter(difficulty, chapter, stage) > 0;
}

bool VU5ChapterInfo::isPerfectPass(int difficulty, int chapter, int stage) const {
    return difficulty != King && canQuick(chapter, stage, difficulty);
}

// On normal the score must reach 10, so 9 is not enough; on the other difficulties a score of 1
// will do. This also holds for King, which isPerfectPass leaves out.
bool VU5ChapterInfo::canQuick(int chapter, int stage, int difficulty) const {
    return getChapter(difficulty, chapter, stage) >= (difficulty == Normal ? PerfectScore : 1);
}

int VU5ChapterInfo::getStarNumber(int chapter, int stage) const {
    // The hardest difficulty is tried first, so a stage cleared on both Elite and King gets the
    // King number, 6. The normal score matters only when none of the three is passed: 10 gives 3,
    // 7 gives 2, 4 gives 1 and 0 gives -1.
    for (const int difficulty : {King, Hell, Elite})
        if (isPass(difficulty, chapter, stage))
            return 3 + difficulty;
    const int score = getChapter(Normal, chapter, stage);
    if (score >= PerfectScore)
        return 3;
    if (score >= TwoStarScore)
        return 2;
    return score > 0 ? 1 : -1;
}

bool VU5ChapterInfo::getPassChapter(int chapter, int difficulty) const {
    return getEachChapterPassNumber(difficulty, chapter) == StageCount;
}

int VU5ChapterInfo::getEachChapterPassNumber(int difficulty, int chapter) const {
    return countBelow(StageCount, [&](int stage) { return isPass(difficulty, chapter, stage); });
}

int VU5ChapterInfo::getEachChapterPerfectPassNumber(int difficulty, int chapter) const {
    return countBelow(StageCount, [&](int stage) { return isPerfectPass(difficulty, chapter, stage); });
}

// Counts complete chapters wherever they lie; a gap between them does not end the count.
int VU5ChapterInfo::getChapterPassNum() const {
    return countBelow(ChapterCount, [&](int chapter) { return getPassChapter(chapter, Normal); });
}

int VU5ChapterInfo::getCrowNumberAlreadyGet(int chapter) const {
    return getEachChapterPassNumber(King, chapter);
}

int VU5ChapterInfo::getCrownNumberAlreadyGet(int chapter) const {
    return countBelow(StageCount, [&](int stage) { return getChapter(King, chapter, stage) >= PerfectScore; });
}

bool VU5ChapterInfo::isPVPOpen() const {
    return getPassChapter(0, Normal);
}

// Any three stages of the second chapter will do, not just the first three.
bool VU5ChapterInfo::isPubOpen() const {
    return getEachChapterPassNumber(Normal, 1) >= 3;
}

bool VU5ChapterInfo::isEndlessOpen() const {
    return getEachChapterPassNumber(Normal, 0) >= 6;
}

bool VU5ChapterInfo::isChapter8StageCanFight(int stage) const {
    // True when at least one of the listed stages is passed on normal. Where two groups are
    // needed, the calls are joined with &&: stage 7 needs stage 6 and also 4 or 8.
    const auto cleared = [this](auto... anyOf) { return (isPass(Normal, BranchingChapter, anyOf) || ...); };
    switch (stage) {
    case 0: return true;
    case 1: return cleared(0);
    case 2: return cleared(1, 5);
    case 3: return cleared(2, 6);
    case 4: return cleared(1, 5, 7);
    case 5: return cleared(2, 4, 6, 8);
    case 6: return cleared(3, 5, 9);
    case 7: return cleared(6) && cleared(4, 8);
    case 8: return cleared(5, 7, 9);
    case 9: return cleared(6, 8, 10);
    case 10: return cleared(7) && cleared(9);
    case 11: return cleared(10) && cleared(3);
    default: return false;
    }
}

// The first five chapters depend on normal progress, the next two on the chapter before them on
// Hell. Chapter 5, for example, needs all twelve stages of chapter 4 on Hell, and chapters from 7
// on stay closed.
bool VU5ChapterInfo::isDifficultHellCanFight(int chapter) const {
    switch (chapter) {
    case 0: return isPass(Normal, 6, StageCount - 1);
    case 1: return getPassChapter(7, Normal);
    case 2: return getPassChapter(8, Normal);
    case 3:
    case 4: return getPassChapter(9, Normal);
    case 5:
    case 6: return getPassChapter(chapter - 1, Hell);
    default: return false;
    }
}

int VU5ChapterInfo::getStageApCost(int difficulty) {
    if (difficulty == Elite)
        return 10;
    return isOneOf(difficulty, Hell, difficulties::Challenge) ? 15 : 6;
}

bool VU5ChapterInfo::isBossStage(int chapter, int stage) {
    switch (chapter) {
    case BranchingChapter: return isOneOf(stage, 6, 7, 10, 11);
    case 8: return isOneOf(stage, 2, 8, 11);
    // In the other chapters every third stage is a boss stage, the last one included.
    default: return isOneOf(stage, 2, 5, 8, 11);
    }
}

int VU5ChapterInfo::getChapterTimeCost(int chapter, int stage) {
    return isBossStage(chapter, stage) ? 30 : 15;
}

// The names lie in a row in the text table, so chapter 0 reads text 713 and chapter 10 reads 723.
// A new chapter needs its text right after these.
std::string VU5ChapterInfo::getChapterName(int chapter) {
    return isBetween(chapter, 0, ChapterCount - 1) ? allText(FirstChapterNameText + chapter) : "";
}

int VU5ChapterInfo::getChapterRewardDiamon(int, int difficulty) {
    constexpr int diamonds[DifficultyCount] = {300, 600, 1000, 2000};
    return isBetween(difficulty, Normal, King) ? diamonds[difficulty] : 0;
}

// Kinds 0 to 4 map to fixed units, so kind 1 gives the soul stone of unit 11. A larger kind draws
// a unit at random, and two calls may then differ.
int VU5ChapterInfo::getChestItemIndex(int, int kind) {
    constexpr int units[] = {25, 11, 21, 18, 32};
    return item::soulStoneOf(isBetween(kind, 0, std::size(units) - 1) ? units[kind] : 10 + VU5Dice::below(50));
}
