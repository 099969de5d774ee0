#pragma once

#include "app/ids/UnitIds.h"

#include <span>
#include <string>
#include <vector>

/// The definition of one kind of combatant: a tower, a hero, a hero's job or an enemy. The registry holds one for
/// each kind and never changes it; a unit in battle works on its own copy. The class also knows which family and
/// which traits go with each type id.
class VU5UnitModel {
public:
    /// Append the 73 towers and heroes, the 13 jobs or the 214 enemy kinds, with texts in the current language.
    static void getModelList(std::vector<VU5UnitModel>& models);
    static void getJobList(std::vector<VU5UnitModel>& models);
    static void getEnemyList(std::vector<VU5UnitModel>& models);

    void initWithType(int unitType) { type = unitType; }
    /// Takes over what a battle needs; the texts that only the handbook and the hero panel show stay as they are.
    void copyFromModel(const VU5UnitModel& other);

    int getCost() const { return cost; }
    int getBasicDemage() const { return basicDemage; }
    int getBasicHp() const { return basicHp; }
    int getBasicMagic() const { return basicMagic; }
    int getBasicHeal() const { return basicHeal; }
    int getAttackRange() const { return attackRange; }
    int getInterval() const { return interval; }
    int getSpeed() const { return speed; }
    int getGrowDemage() const { return growDemage; }
    int getGrowHp() const { return growHp; }
    /// Attack and hit points of this kind at a level and grade.
    int getModelDemage(int level, int grade) const;
    int getModelHP(int level, int grade) const;
    /// The defence that a few armoured kinds are born with.
    int getModelDefense() const;

    // Rules on a type id
    static int getMaxLevel(int type);
    static bool isHero(int type) { return isBetween(type, unit::FirstHero, unit::LastHero); }
    static bool canUseEquip(int type);
    static bool canUpLevel(int type);
    static bool canUpGrade(int type);
    static bool isEquipGridCanUse(int type) { return !isBetween(type, unit::Fighter, unit::Bandit); }
    static int getEquipIndexByName(const std::string& itemName);
    /// The caption of a middle form on the build ring; empty for kinds without one.
    static std::string getShortString(int type);
    /// Advice against a kind, where there is any beyond its handbook entry.
    static std::string getMethod(int type);

    // The five families of towers
    bool isFighter() const;
    bool isArcher() const;
    bool isMage() const;
    bool isPriest() const;
    bool isRogue() const;

    // Ways of fighting
    bool isStrDemage() const { return isFighter(); } ///< Strength adds to the attack.
    bool isDexDemage() const;
    bool isIntDemage() const;
    bool isUnite() const { return isFighter(); } ///< Gains from neighbouring fighters.
    bool isRange() const { return isArcher(); }
    bool isSneak() const;
    bool isHeal() const;
    bool isKnight() const;
    bool isCarom() const; ///< Every few blows are a heavy one.
    bool isPoison() const;
    bool isSoulSorb() const { return type == unit::SoulMage; }
    bool isHeroCurrent() const { return isBetween(type, unit::LightBlade, unit::WindWalker); }
    bool isFly() const;

    // Races
    bool isWatcher() const;
    bool isMachine() const;
    bool isForgeTableDevice() const;
    bool isBeast() const;
    bool isCatern() const; ///< The bandits.
    bool isSkeleton() const;
    bool isUndead() const;
    bool isGoblin() const;
    bool isTreeMan() const;
    bool isFogDemon() const;
    bool isPirate() const;
    bool isFish() const;
    bool isWolf() const;
    bool isSpider() const;
    bool isDragon() const;
    bool isSnowMan() const;
    bool isDemon() const;
    bool isGhostMonster() const;
    bool isNoSoul() const;
    bool isHumanShape() const;

    bool hasEquip() const { return type > unit::Bandit; }
    bool hasGrade() const { return type > unit::Bandit; }
    bool hasLevel() const { return isBetween(type, unit::Fighter, unit::Rogue) || type > unit::Bandit; }
    /// Whether the frames come from a sprite sheet and not from single files.
    bool isPlist() const;

    int type = 0; ///< For a job, its index.
    bool isJob = false;
    std::string name;
    std::string describe;
    std::string method; ///< How to beat this kind.
    std::string perk1, perk2, perk3;
    std::string strengthText, agilityText, intelligenceText; ///< What one point of the attribute gives.
    std::string levelText;                                   ///< What one level gives.
    std::vector<std::string> upgradeDescribes;               ///< What one grade gives.
    std::vector<std::string> attributes;                     ///< An enemy's toughness, speed and abilities in words.
    int appearance = -1; ///< The stage key from which the handbook shows this enemy; -1 for never.

    int basicDemage = 0;
    int basicHp = 0;
    int basicMagic = 0;
    int basicHeal = 0;
    int interval = 0; ///< Between attacks, in hundredths of a second.
    int attackRange = 0;
    int assistRange = 0;
    int speed = 0;
    int cost = 0;
    int growDemage = 0; ///< Added by each grade.
    int growHp = 0;
    std::span<const float> growDemageRates; ///< A factor for each level; empty for kinds that do not grow.
    std::span<const float> growHpRates;
    float attackEnergy = 0;
    float timeEnergy = 0;
    float hurtEnergy = 0;

    std::string image; ///< The base name of the kind's frames and pictures.
    int attackFrames = 0;
    int walkFrames = 0;
    int idleFrames = 0;
    int dyingFrames = 0; ///< Of the exhausted look.
    int deathFrames = 0;
};
