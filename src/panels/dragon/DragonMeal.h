#pragma once

/// What a dragon will be after eating so many of one item.
struct DragonMeal {
    static DragonMeal of(int dragonType, int itemId, int count);

    int grade = 0;
    /// Within that grade.
    int exp = 0;
    int mood = 0;
    /// The experience that the meal adds, by the cap that it counts towards.
    int eggExp = 0;
    int stuffExp = 0;
};
