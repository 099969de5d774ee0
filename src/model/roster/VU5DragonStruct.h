#pragma once

#include "tables/data/ItemAmount.h"

/// A dragon's temper, which follows from what it has eaten.
namespace dragonMood {
constexpr int Angry = 0;
constexpr int Joyful = 1;
constexpr int Gentle = 2;
constexpr int Impatient = 3;
constexpr int Lazy = 4;
constexpr int Hungry = 5;
constexpr int Furious = 6;
constexpr int Brave = 7;
constexpr int Ordinary = 8;
} // namespace dragonMood

/// One of the player's dragons, which grows by being fed.
class VU5DragonStruct {
public:
    explicit VU5DragonStruct(int unitId = -1) : dragonId(unitId) {}

    /// 0 until it has hatched.
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getGrade() const { return grade; }
    void setGrade(int value) { grade = value; }
    /// Negative when it is hungry.
    int getMood() const { return mood; }
    void setMood(int value) { mood = value; }
    int getExp() const { return exp; }
    void setExp(int value) { exp = value; }
    /// The experience it has had from eggs and from stuffs, each of which is capped.
    int getFeedEggExp() const { return feedEggExp; }
    void setFeedEggExp(int value) { feedEggExp = value; }
    int getFeedStuffExp() const { return feedStuffExp; }
    void setFeedStuffExp(int value) { feedStuffExp = value; }

    int dragonId;
    ItemAmounts feedings; ///< What it has eaten.

private:
    int level = 0;
    int grade = 0;
    int mood = 0;
    int exp = 0;
    int feedEggExp = 0;
    int feedStuffExp = 0;
};
