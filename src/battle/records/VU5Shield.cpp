/*
 * Parts a shield from both its units, emptying the holder first so that a repeated call refunds no
 * energy twice.
 */
#include "battle/records/VU5Shield.h"

#include "battle/unit/VU5UnitLayer.h"

void VU5Shield::dismiss() {
    constexpr float RefundedEnergy = 20;
    // A newer shield in the caster's slot stays.
    if (isCasterShield && caster && caster->givenShield == this)
        caster->givenShield = nullptr;
    caster = nullptr;

    VU5UnitLayer* freed = std::exchange(holder, nullptr);
    if (!freed)
        return;
    freed->hideHolyShieldEffect();
    if (refundEnergy) {
        freed->addEnergy(RefundedEnergy);
        freed->updateEnergyProgress();
    }
}
