#pragma once

#include "model/pvp/VU5UnitBasicData.h"

#include <array>

/// What the arena, the group battle and the cross-server war keep between their screens and their battles: the
/// player's standing, both formations and the opponent.
class VU5PVPInfo : public Ref {
public:
    static constexpr int TeamSize = 9;
    static constexpr int BuffCount = 6;
    using Team = std::array<VU5UnitBasicData, TeamSize>;

    VU5PVPInfo();

    // Formations; positions outside the team are ignored
    void cleanTeam(bool own);
    void setTeamEmpty(bool own, int position);
    void setTeamGrid(bool own, int position, int unitType, int level, int power, int skin, const ItemRecords& equipment,
                     const SkillLevels& skills);
    /// The kind at a position, or -1.
    int getUnitIndex(bool own, int position) const;
    /// Forget a side's dragons and give it a blank entry for every unit kind.
    void cleanEnemyDdata();
    void cleanMyDdata();

    /// The opponent's task buffs, set from a number of stacks and read in percent.
    void setEnemyBuff(int index, float stacks);
    float getEnemyBuff(int index) const;
    void cleanEnermyBuff() { enemyBuffs = {}; }

    // The arena
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getStar() const { return star; }
    void setStar(int value) { star = value; }
    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    int getBestScore() const { return bestScore; }
    void setBestScore(int value) { bestScore = value; }
    int getPrizeNow() const { return prizeNow; }
    void setPrizeNow(int value) { prizeNow = value; }
    int getPrizeMax() const { return prizeMax; }
    void setPrizeMax(int value) { prizeMax = value; }

    // The group battle
    int getGroupLevel() const { return groupLevel; }
    void setGroupLevel(int value) { groupLevel = value; }
    int getGroupStar() const { return groupStar; }
    void setGroupStar(int value) { groupStar = value; }
    int getGroupScore() const { return groupScore; }
    void setGroupScore(int value) { groupScore = value; }

    // The cross-server war
    int getServiceLevel() const { return serviceLevel; }
    void setServiceLevel(int value) { serviceLevel = value; }
    int getServiceScore() const { return serviceScore; }
    void setServiceScore(int value) { serviceScore = value; }
    /// The time left and what happens then; empty for a phase without a countdown.
    static std::string GetServiceCountDownText(int phase, int seconds);

    Team ownTeam, enemyTeam;
    std::vector<VU5UnitBasicData> ownUnitData, enemyUnitData; ///< By unit type.
    std::vector<VU5UnitBasicData> ownDragons, enemyDragons;
    std::string heroIds; ///< The formation as the server sent it.
    int ownHeadIcon = 0;
    int enemyHeadIcon = 0;
    std::string enemyNickname;
    int enemyLevel = 0;
    int enemyScore = 0;
    int arenaMatchId = 0;
    int groupMatchId = 0;
    std::string fightId; ///< Of the cross-server battle.
    int servicePhase = -1;

    // Set by the developer screens
    bool testBattle = false;
    bool endlessTest = false;
    int endlessTestValue = 0;

private:
    std::array<float, BuffCount> enemyBuffs{};
    int level = 1;
    int star = 0;
    int score = 1000;
    int bestScore = 1000;
    int prizeNow = 1;
    int prizeMax = 1;
    int groupLevel = 0;
    int groupStar = 0;
    int groupScore = 0;
    int serviceLevel = 0;
    int serviceScore = 0;
};
