#pragma once

// Rules that a tower's arrival on a cell and its leaving have in common.

#include "battle/input/ControlSteps.h"

/// Counts a unit in (+1) or out (-1) of the towers of its type.
void countType(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change);
/// The same for the kinds that its side keeps count of.
void countKinds(const VU5UnitLayer& unit, int change);
/// The same for the builds of its class, which the result reports.
void countClass(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change);
/// The same for the player's building task, if the unit is one that it asks for.
void countForTask(VU5BattleLayer& battle, const VU5UnitLayer& unit, int change);

/// Four heavy swordsmen round a sword in a stone draw it out.
constexpr int SwordSecret = 29;
constexpr GridPos SwordPlace{6, 2};
/// Whether the unit is one of them while the secret is still to be found.
bool standsAtHiddenSword(const VU5BattleLayer& battle, const VU5UnitLayer& unit);

/// What a tower of one kind brings with it to its cell.
void applyKindOnArrival(VU5BattleLayer& battle, VU5UnitLayer& unit);
/// Puts a new pet beside its owner, facing the same way.
VU5UnitLayer* addPet(VU5BattleLayer& battle, VU5UnitLayer& owner, int type, Point offset);
