#pragma once

/// The aura that a bard gives to the towers around him. Every unit keeps the values it was last given.
struct VU5Poet {
    void clean() { *this = {}; }
    void copyFrom(const VU5Poet& other) { *this = other; }

    float actionRate = 0;
    int fireDamage = 0;
    int poisonRate = 0; ///< percent
    int strength = 0;
    int intelligence = 0;
    int dexterity = 0;
    int sneakRate = 0;
    int damage = 0;
};
