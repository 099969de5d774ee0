#pragma once

#include "app/Engine.h"

class BasePanel;

// Small steps that several panels take.

/// Leaves a panel for the loading screen of a battle. What does not apply to the mode is -1.
void leaveForBattle(BasePanel& panel, int mode, int difficulty, int chapter = -1, int stage = -1);

/// Whether every slot of the bag is taken.
bool isBagFull();
/// Warns, if it is.
void warnIfBagFull();

/// Turns a light once in five seconds, for ever.
void keepTurning(Node* light);
