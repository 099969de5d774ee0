#pragma once

#include "battle/records/VU5Statistics.h"
#include "battle/state/SideState.h"
#include "model/pvp/VU5UnitBasicData.h"

class VU5TowerInfo;

/// One of the two sides of a battle: its living units, the level and equipment of every kind it can field, and all
/// that its talents, skills and leaders grant to the side as a whole.
class VU5BattleData : public Ref,
                      public SideUnits,
                      public SideCounts,
                      public SideBonuses,
                      public SideTalents,
                      public SideFormation,
                      public SideDungeon {
public:
    // Set-up (field/VU5BattleData.cpp)

    void initWithTowerInfo(VU5TowerInfo* towers);
    /// Every kind is at least at level and grade 1, and there are no dragons.
    void initWithTowerInfoInDungeon(VU5TowerInfo* towers);
    void initWithArray(const std::vector<VU5UnitBasicData>& records);
    void initWithDragonInfo(VU5TowerInfo* towers);
    void initWithDragonArray(const std::vector<VU5UnitBasicData>& records);
    /// Turns the talents of the towers into flags.
    void initGift();

    /// Gives a unit the level, skin and equipment of its kind.
    void formate(VU5UnitLayer* unit) const;
    void formateDragon(VU5UnitLayer* dragon) const;
    int getUnitLevel(int type) const;
    int getUnitPower(int type) const;
    int getGiftLevel(int type) const;
    int getDragonLevel(int type) const;
    int getDragonGrade(int type) const;

    VU5UnitLayer* getHeroByType(int type) const;
    VU5Skill* getPublicSkill(int skillId) const;
    void changeFieldTo(VU5UnitLayer* unit, VU5Field* from, VU5Field* to);
    /// Ends the spring heal of everyone.
    void SpringMansClear();

    VU5UnitLayer* getLeftUnit() const;
    VU5UnitLayer* getRightUnit() const;
    int getLeftFrontLine() const;
    int getRightFrontLine() const;
    void setFrontField(int column);

    int getMachine() const { return machines; }
    void setMachine(int value) { machines = value; }
    int getGear() const { return gears; }
    void setGear(int value) { gears = value; }
    /// The gold that the side's thieves have stolen, which its bombers spend.
    int getGold() const { return stolenGold; }
    void setGold(int value) { stolenGold = value; }
    int getKnightNumber() const { return knights; }
    void setKnightNumber(int value) { knights = value; }
    /// What the player still owes the thief.
    int getThiefPayMoney() const { return thiefDebt; }
    void setThiefPayMoney(int value) { thiefDebt = value; }
    /// The HP of every unit that was ever made for the side.
    long long getUnitHpCount() const { return totalUnitHp; }
    void addUnitHpCount(long long hp) { totalUnitHp += hp; }
    int getGearNeed(int machine) const;
    int getCrashTimeMax() const { return 3; }
    float getSlowCurseRate() const;
    float getInterestRate() const;
    /// By sideProper index; -1 for any other.
    float getDungeonProper(int index) const;
    void resetDungeonProper(int index, float value);

    /// Counts a cell among those whose towers unite with their neighbours.
    void addToConnects(VU5Field* cell);
    void removeFromConnects(VU5Field* cell);
    /// The cell's group of touching cells, or null. Good until the groups change.
    const FieldList* getConnects(const VU5Field* cell) const;
    void calConnects();

    std::vector<VU5UnitBasicData> unitBasicData; ///< by tower type
    std::vector<VU5UnitBasicData> dragonBasicData;
    VU5Statistics statistics;
    FieldList connectedFields;
    std::vector<FieldList> connectGroups;

private:
    int machines = 0;
    int gears = 0;
    int stolenGold = 0;
    int knights = 0;
    int thiefDebt = 0;
    long long totalUnitHp = 0;
};
