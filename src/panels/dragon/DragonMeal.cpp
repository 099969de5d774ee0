/*
 * Works out grade, experience and mood after a meal without changing the dragon. The gain is
 * raised for a liked food, cut to the room left under the cap for stuffs or eggs, and then spent
 * on grades. The dragon must have a record on the roster.
 */
#include "panels/dragon/DragonMeal.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"

DragonMeal DragonMeal::of(int dragonType, int itemId, int count) {
    const VU5TowerInfo& roster = towerInfo();
    const VU5DragonStruct& dragon = *roster.getDragonStruct(dragonType);
    const int gradeCap = roster.getDragonMaxGrade(dragonType);
    const auto needAt = VU5TowerInfo::getDragonUpgradeExp;

    const bool grownOut = dragon.getGrade() >= gradeCap && dragon.getExp() >= needAt(dragon.getGrade());
    long long expGain = grownOut ? 0 : 1LL * count * VU5ItemInfo::getItemExpValue(itemId);
    long long moodGain = 1LL * count * VU5ItemInfo::getItemMoodValue(itemId);
    if (VU5ItemInfo::isStuffDragonLike(dragonType, itemId)) {
        // Whole-number arithmetic drops fractions: 25 experience becomes 37, and 25 mood becomes
        // 30.
        expGain = expGain * 3 / 2;
        moodGain = moodGain * 6 / 5;
    }

    DragonMeal meal{.grade = dragon.getGrade()};
    const auto gainWithin = [&](int room) { return static_cast<int>(std::min<long long>(expGain, std::max(room, 0))); };
    if (VU5ItemInfo::isStuffs(itemId))
        meal.stuffExp = gainWithin(roster.getFeedStuffExpMax() - dragon.getFeedStuffExp());
    else if (VU5ItemInfo::isDragonEgg(itemId))
        meal.eggExp = gainWithin(roster.getFeedEggExpMax() - dragon.getFeedEggExp());

    meal.exp = dragon.getExp() + meal.stuffExp + meal.eggExp;
    // Each step pays the need of the grade being left. With needs of 100 and 150, 270 experience
    // rises two grades and leaves 20. At the cap the rest stays, for upLevDragon to spend.
    while (meal.grade < gradeCap && meal.exp >= needAt(meal.grade))
        meal.exp -= needAt(meal.grade++);
    meal.mood = static_cast<int>(std::min<long long>(dragon.getMood() + moodGain, roster.getMoodMax()));
    return meal;
}
