#pragma once

#include "battle/BattleFwd.h"
#include "net/Reply.h"

// Steps that the result messages of several modes share.

/// Shows the battle's result screen, which has its data by now.
void openResultScreen(VU5BattleLayer& battle);
/// Takes a reply's "festival" and "taskup" blocks.
void applyFestivalAndTask(VU5BattleLayer& battle, ReplyValue data);
/// What a fight on a story stage, plain or endless, has done for the current task. Starts its count of kills anew.
int takeStageTaskProgress(const VU5BattleLayer& battle);
/// Turns "id:count" entries into the item records of a result.
std::string rollLootRecords(const std::string& lootText, int difficulty);
