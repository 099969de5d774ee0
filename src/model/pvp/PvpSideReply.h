#pragma once

#include "net/Reply.h"

// How replies describe the two sides of a player-versus-player fight. All of it goes into VU5PVPInfo; entries that name
// no unit are passed over.

/// The "dragons" and the "hero" block of a side record.
void readPvpUnits(bool own, ReplyValue side);
/// Replaces the opponent: standing, name, portrait and units.
void readPvpOpponent(ReplyValue opponent);
/// Replaces the opponent's task buffs.
void readPvpOpponentBuffs(ReplyValue buffs);
/// Fills the own team with the player's units of these comma-separated types; -1 leaves a position free.
void fieldOwnUnits(const std::string& heroIds);
