#pragma once

#include "battle/BattleFwd.h"

/// A holy or glow shield on a unit. Damage to the holder is taken from its points first.
class VU5Shield : public Ref {
public:
    /// Parts the shield from its caster and its holder.
    void dismiss();

    int points = 0;
    int maxPoints = 0;
    std::string name;
    Weak<VU5UnitLayer> caster;
    Weak<VU5UnitLayer> holder;
    bool isCasterShield = false; ///< the caster keeps it as the one shield it has given
    bool isGlowShield = false;
    bool refundEnergy = false; ///< the holder gains energy when it ends
    bool critGuard = false;
    float actionBonus = 0; ///< percent

    bool breakBurst = false;
    int burstDamage = 0;
    int burstRadius = 0;

    // Heals the holder by healAmount whenever healTicks reaches healInterval, while healTime lasts.
    float healAmount = 0;
    float healTicks = 0;
    float healInterval = 0;
    float healTime = 0;
};
