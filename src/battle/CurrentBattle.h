#pragma once

#include "app/VU5Global.h"

/// The battle that is being fought; null outside one, as for a unit that is only shown on a panel.
inline VU5BattleLayer* currentBattle() {
    return global().currentBattleLayer;
}
