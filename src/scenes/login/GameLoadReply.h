#pragma once

#include "net/Reply.h"

/// Writes the state of a role, as the game-load reply carries it, into the models. A block or a value that is missing
/// or of the wrong shape leaves its target as it is.
void applyRoleState(ReplyValue data);
