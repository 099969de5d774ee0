#pragma once

/// The totals behind the statistics screen. Every unit has a record, and so has each side.
struct VU5Statistics {
    // Of a unit. The number is the id under which the screen shows the total.
    float damageDealt = 0;    ///< 0
    float healingDone = 0;    ///< 1
    float damageAbsorbed = 0; ///< 2: the damage the unit has taken
    float charmTime = 0;      ///< 15: seconds for which it has held others charmed
    float goldStolen = 0;     ///< 17
    float dodgedDamage = 0;   ///< 18
    float blizzardDamage = 0; ///< 20
    float flameDamage = 0;    ///< 21: dealt by its ground flames
    float shieldPoints = 0;   ///< 22: given as holy shields
    float stormDamage = 0;    ///< dealt by its druid storms
    float sneakersFound = 0;
    float dodgeCount = 0; ///< 25
    float hitsTaken = 0;
    float caromDamage = 0;   ///< 27
    float berserkDamage = 0; ///< 28
    float lifeStolen = 0;    ///< 29
    float horseDamage = 0;   ///< 30
    float dragonDamage = 0;  ///< 34: dealt by its dragons

    // Of a side.
    float poisonDamage = 0;  ///< 5
    float bleedDamage = 0;   ///< 6
    float areaDamage = 0;    ///< 8
    float qiHealing = 0;     ///< 9
    float springHealing = 0; ///< 10
    float ghostDamage = 0;
    float holyBeatDamage = 0;
    float petDamage = 0;       ///< 16
    float totemDamage = 0;     ///< 31
    float lightningDamage = 0; ///< 32: thunder totems and the jumps of chains
    float chainHealing = 0;    ///< 33

    // Of a side, and only in the damage test.
    float sporeDamage = 0;
    float icePieceDamage = 0;
    float piranhaDamage = 0;
};
