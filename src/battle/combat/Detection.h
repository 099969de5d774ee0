#pragma once

#include "battle/BattleFwd.h"

/// The passes of the detection tick that have files of their own.
namespace combat {

/// Lets every area whose ball is awake act, and drops it.
void applyAreas(VU5BattleLayer& battle);
/// Takes a unit that has fallen or got through out of play, as the stage's rules want it.
void settleFallenUnit(VU5BattleLayer& battle, VU5UnitLayer& unit);
/// A spiked shell hurts whoever strikes it.
void answerWithThorns(VU5UnitLayer& struck, VU5UnitLayer& attacker);

} // namespace combat
