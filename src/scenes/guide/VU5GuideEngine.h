#pragma once

#include "battle/BattleFwd.h"

class VU5Button;
class VU5TalkingLayer;
class VU5WaveTag;

/// Lessons that other parts of the battle start.
namespace lesson {
constexpr int FirstTower = 100;
constexpr int Hero = 103;
constexpr int Healer = 113;
constexpr int ToolChest = 119;
constexpr int Boat = 122; ///< on the world map
constexpr int TipPicture = 202;
constexpr int BossTip = 203;
} // namespace lesson

/// How far the lessons of the first battles have come. Each is named after the lesson that reads or sets it.
struct LessonMarks {
    bool battleRequested = false; ///< the chapter panel has asked for a teaching battle
    bool began101 = false;
    bool began102 = false;
    bool entered103 = false;
    bool began103 = false;
    bool monsterCame104 = false;
    bool done105 = false;
    bool done106 = false;
    bool done107 = false;
    bool began108 = false;
    bool began109 = false;
    bool pending111 = false;
    bool done111 = false;
    bool began112 = false;
    bool done113 = false;
    bool began115 = false;
    bool began116 = false;
    bool crashLesson = false; ///< the next knock-back is certain
    bool began117 = false;
    bool jokerShown = false;
    bool dungeonChoiceTip = false;
    bool dungeonRewardTip = false;
};

/// The lessons inside a battle. While one runs, it decides which touches the battle gets to see.
class VU5GuideEngine : public Ref, public LessonMarks {
public:
    static VU5GuideEngine* getInstance() { return &singleton<VU5GuideEngine>(); }
    /// The first lesson of a stage, or -1.
    static int getTeachId(int mode, int difficulty, int chapter, int stage);
    void teachBegin(int id);
    void teachEnd();
    void resetTeachProgressStage1();
    void resetTeachProgressStage2();
    void resetTeachProgressStage3();
    /// Shows the finger on a point of the map, with a text row beside it.
    static void pointAt(Point place, int textRow);
    /// Shows the finger on a point of the map, and a text row beside another.
    static void pointAt(Point finger, int textRow, Point bubble);
    /// Whether the touch goes on to the battle.
    bool isTouchRightPlace(VU5Button* button, VU5Field* cell, VU5WaveTag* tag, VU5UnitLayer* unit,
                           VU5TalkingLayer* box);

    bool active = false;
    int step = 0;
    int teachId = -1;
    int targetChapter = -1;
    int targetStage = -1;
    int targetDifficulty = -1;
};
