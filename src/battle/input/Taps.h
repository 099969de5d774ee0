#pragma once

// The special cases to which the touch dispatch hands a tap. Points are on the map.

#include "battle/input/ControlSteps.h"

/// Gives the tap to the skill that is waiting for one, and tells whether the touch is to be followed further. Nothing
/// when no skill waits.
std::optional<bool> tapForPlacing(VU5BattleLayer& battle, Point point, VU5Field* cell);
/// Hands out what a hidden secret holds.
void tapSecret(VU5BattleLayer& battle, Sprite& marker);

/// Picks up the hand card under the point, or puts all down, and tells whether there is one.
bool pickUpCard(VU5BattleLayer& battle, Point point);
void dragCard(VU5BattleLayer& battle, Point point, Point delta);
/// Plays the chosen card if it is let go where it can be played.
void releaseCard(VU5BattleLayer& battle, Point point);
