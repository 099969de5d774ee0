#pragma once

#include "battle/BattleFwd.h"

/// A request for fire on the ground, which the next flame tick turns into projectiles.
struct VU5Flame {
    bool side = OwnSide;
    int damage = 0;
    Point position;
    int lifetime = 0;     ///< in projectile ticks
    int level = 0;        ///< the kill line of the projectile that made the fire
    int critChance = 0;   ///< per mille
    bool isSmall = false; ///< spat a little way forward
    bool isPillar = false;
    Weak<VU5UnitLayer> host;
};
