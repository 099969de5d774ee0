#pragma once

#include "battle/BattleFwd.h"

/// What single stages and modes do at the start of a wave, in the order in which the start runs it.
namespace waveEvents {

/// Before the opening wave of the stage that brings the thief.
void teachThief(VU5BattleLayer& battle);
void raiseWaterDragon(VU5BattleLayer& battle);
/// The lesson's monsters on the second path, and the gold to meet them with.
void openSecondPath(VU5BattleLayer& battle, Point tagPosition);
/// Whether the wave is the captain's or the octopus's, who make their own entrance in place of it.
bool stageBossEntrance(VU5BattleLayer& battle);
/// Brings the wave on the pirate ship.
void sailIn(VU5BattleLayer& battle);
/// Ghost, tramcar, fog and soul split.
void stirStage(VU5BattleLayer& battle);
void beginDungeonWave(VU5BattleLayer& battle);

} // namespace waveEvents
