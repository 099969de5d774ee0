#pragma once

#include <string>

/// The texts of the perks that a class or hero gains with each gift level. The kind index is the unit type for a
/// class and the type less 25 for a hero.
class VU5Gift {
public:
    /// The title of a gift.
    static std::string getDescribe1(int kindIndex, int giftIndex);
    /// What it does.
    static std::string getDescribe2(int kindIndex, int giftIndex);
};
