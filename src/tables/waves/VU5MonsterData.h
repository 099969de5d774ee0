#pragma once

#include "tables/waves/VU5Group.h"

/// The wave scripts of every stage and mode, and the formulas behind the endless waves.
class VU5MonsterData {
public:
    /// Appends the waves of a story stage.
    static void getGroup(VU5Group* group, int difficulty, int stageKey);
    /// Append the units of the current battle's arena round, and tell the battle how many rounds there are.
    static void getArenaStage(VU5Group* group);
    static void getArenaStageElite(VU5Group* group);
    static void getArenaStageHell(VU5Group* group);
    static void getWorldBossGroup(VU5Group* group, int type);
    static void getDungeonsGroup(VU5Group* group, int mapId, int difficulty);

    static int getEndlessLevel(int round);
    static int getEndlessAttack(int round);
    static Strong<VU5Wave> getEndlessWave(int round);

    static int getChallengeLevel(int round, int chapter, int stage);
    static int getChallengeAttack(int round, int chapter, int stage);
    /// How much a challenge boss has grown after so many passes through the stage's waves.
    static float getChallengeBossGrowRate(int cycle);
    static int getChallengeBossLevel(int cycle, int chapter, int stage);
    static int getChallengeBossAttack(int cycle, int chapter, int stage);
    static Strong<VU5Wave> getChallengeWave(int round, VU5Group* group, int chapter, int stage);
};
