#pragma once

/// The "fighttype" of a battle's result.
namespace fightType {
constexpr int Stage = 10;
constexpr int Endless = 20;
constexpr int Challenge = 30;
constexpr int Dungeon = 40;
} // namespace fightType
