#pragma once

#include "app/ids/ItemIds.h"

/// The kinds of daily and commissioned tasks, with the meaning of a task's values.
namespace taskKind {
constexpr int KillMonsters = 0;         ///< monster, count, chapter
constexpr int DefeatBoss = 1;           ///< boss, chapter, stage
constexpr int ClearStage = 2;           ///< chapter, stage
constexpr int AnyEquipWithProperty = 3; ///< an example piece, property
constexpr int EquipOfQuality = 4;       ///< equipment, quality
constexpr int EquipWithProperty = 5;    ///< equipment, -, property
constexpr int HoldResource = 6;         ///< gold or diamonds as a reward type, amount to hold, amount held before
constexpr int WinPvp = 7;               ///< -, count
constexpr int OpenNormalBoxes = 8;      ///< box kind, count
constexpr int OpenFineBoxes = 9;        ///< box kind, count
constexpr int HandInStones = 10;        ///< base tower, count
constexpr int EndlessWaves = 11;        ///< -, count
constexpr int StageEquip = 12;          ///< equipment
constexpr int BoxItem = 13;             ///< item
constexpr int FightPvp = 14;            ///< -, count
constexpr int OpenKeyBoxes = 15;        ///< -, count
constexpr int SpendFood = 16;           ///< -, count
constexpr int BuildTowers = 17;         ///< build group, tower, count
constexpr int FirstDaily = 18;
constexpr int Welcome = 19;
} // namespace taskKind

/// The chain that a task belongs to.
namespace taskChain {
constexpr int Daily = 10;
constexpr int Commissioned = 20;
} // namespace taskChain

/// How a request for the next task closes the current one.
namespace taskRequest {
constexpr int Abandon = 0;
constexpr int Reroll = 1; ///< spends a chance and keeps the streak
constexpr int Claim = 2;
constexpr int ClaimLast = 3; ///< the claim that completes a chain
} // namespace taskRequest

/// What a task pays.
namespace taskReward {
constexpr int Gold = 0;
constexpr int Diamond = 1;
constexpr int PvpCoin = 2;
constexpr int Food = 3;
constexpr int CommonStuff = 4;
constexpr int FineStuff = 5;
constexpr int TrainingBook = 6;
constexpr int SoulStone = 7;
constexpr int Equipment = 8;
constexpr int SmallEssence = 9;
constexpr int LargeEssence = 10;
constexpr int LegendPiece = 11;
constexpr int ExtraChance = 12;
constexpr int Buff = 13;
constexpr int TechPoint = 14;

/// The currency that a reward type pays; item::None for the other types.
constexpr int currencyOf(int rewardType) {
    switch (rewardType) {
    case Gold: return item::Gold;
    case Diamond: return item::Diamond;
    case PvpCoin: return item::PvpCoin;
    case Food: return item::Food;
    case TechPoint: return item::TechPoint;
    default: return item::None;
    }
}
} // namespace taskReward

/// A prize text is a number, "#" and a value. The number is a currency's reward type or one of these.
namespace prizeForm {
constexpr int Item = 7;
constexpr int Chance = 8;
constexpr int Buff = 9;
} // namespace prizeForm

/// Which towers a building task counts.
namespace buildGroup {
constexpr int Base = 0;
constexpr int Middle = 1;
constexpr int Advanced = 2;
constexpr int Any = 3;
} // namespace buildGroup
