#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace engine {
class Node;
}
class StoryDialog;

/// The player's way through the campaign: the score of every stage on every difficulty, what those scores open, and the
/// story told along the way. Chapters and stages count from 0. Mind the order of the arguments, which varies.
class VU5ChapterInfo : public engine::Ref {
public:
    static constexpr int ChapterCount = 11;
    static constexpr int StageCount = 12;

    // Scores. Anything out of range reads as 0 and is not written.

    void setChapter(int difficulty, int chapter, int stage, int score);
    int getChapter(int difficulty, int chapter, int stage) const;
    bool isPass(int difficulty, int chapter, int stage) const;
    /// Cleared without a loss on normal, or cleared at all on elite and hell.
    bool isPerfectPass(int difficulty, int chapter, int stage) const;
    /// 1 to 3 by the normal score, 4 to 6 by the hardest difficulty cleared; -1 when not cleared.
    int getStarNumber(int chapter, int stage) const;
    /// Whether all stages of the chapter are cleared.
    bool getPassChapter(int chapter, int difficulty) const;
    int getEachChapterPassNumber(int difficulty, int chapter) const;
    int getEachChapterPerfectPassNumber(int difficulty, int chapter) const;
    /// How many chapters are cleared on normal.
    int getChapterPassNum() const;
    /// The stages of a chapter cleared on the fourth difficulty, and those cleared there without a loss.
    int getCrowNumberAlreadyGet(int chapter) const;
    int getCrownNumberAlreadyGet(int chapter) const;

    // What the scores open

    bool isPVPOpen() const;
    bool isPubOpen() const;
    bool isEndlessOpen() const;
    /// The stages of the eighth chapter form a branching map, not a line.
    bool isChapter8StageCanFight(int stage) const;
    bool isDifficultHellCanFight(int chapter) const;
    /// Whether the stage may be swept.
    bool canQuick(int chapter, int stage, int difficulty) const;

    // Rules of the stages

    /// The action points of one fight; difficulty 4 is the endless challenge.
    static int getStageApCost(int difficulty);
    static bool isBossStage(int chapter, int stage);
    /// The diamond price of one more fight today.
    static int getChapterTimeCost(int chapter, int stage);
    /// The loot draws of a fight or a sweep.
    static int getLootNumber() { return 1; }
    static std::string getChapterName(int chapter);
    /// The diamonds for completing a chapter.
    static int getChapterRewardDiamon(int chapter, int difficulty);
    static int getChestItemIndex(int chapter, int kind);

    /// Fights allowed per day and stage, on elite and on hell.
    int getLimit() const { return limit; }
    void setLimit(int fights) { limit = fights; }
    int getHellLimit() const { return hellLimit; }
    void setHellLimit(int fights) { hellLimit = fights; }
    /// The player's rank in the endless challenge of the chosen stage: 0 unranked, -1 before any stage was chosen.
    int getChallengeRank() const { return challengeRank; }
    void setChallengeRank(int rank) { challengeRank = rank; }

    // Story. Without a parent, it is shown over the current layer.

    /// The pages of a stage's story, joined by "|"; most stages have none.
    static std::string getChapterDialog(int chapter, int stage);
    static std::string getChapterEndDialog(int chapter, int stage);
    /// Opens the story dialog, or closes the one that is open. When it closes, the world map goes on to the chapter
    /// (respondToChapter) or reveals the next one (isEndDialog).
    void showChapterDialog(int chapter, int stage, engine::Node* parent, bool respondToChapter, bool isEndDialog);
    /// Plays the prologue, which leads into the story of the first stage.
    void showOriginDialog(engine::Node* parent);

private:
    static constexpr int DifficultyCount = 4;

    std::array<std::array<std::array<int, StageCount>, ChapterCount>, DifficultyCount> stageRecords{};
    int limit = 0;
    int hellLimit = 0;
    int challengeRank = -1;
    engine::Weak<StoryDialog> storyDialog;
};
