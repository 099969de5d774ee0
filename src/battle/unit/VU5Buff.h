#pragma once

/// What the friendly aura givers in range do for a unit. The battle's buff timer refills it twice a second.
struct VU5Buff {
    float damageRate = 0;   ///< from a seer
    float defensePoint = 0; ///< from a seer
    float magicPoint = 0;   ///< intelligence from an arcanist
    float cooldownCut = 0;  ///< share taken off several skills' cool-downs
    bool plague = false;    ///< a plague walker raises the poison stack limit
};
