#pragma once

/// The questions that a battle asks before it is left.
enum class BattlePromptType { Surrender, Restart, Exit, SubmitAndExit, SaveDungeon, LeaveDungeon };
