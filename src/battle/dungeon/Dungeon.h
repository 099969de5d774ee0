#pragma once

#include "battle/BattleFwd.h"

class QDCardModel;

// Small steps that the rules of the card dungeon share.

inline constexpr int HandLimit = 7;

/// The indexes of the cards that pass a test.
std::vector<int> cardsWhere(const std::function<bool(const QDCardModel&)>& test);
/// One of them, drawn uniformly. There must be one.
int anyOf(const std::vector<int>& values);
/// The enemies that a spell reaches.
UnitList exposedEnemies(const VU5BattleLayer& battle);
/// Whether there is room for another card. Warns when there is not.
bool checkHandRoom(const VU5BattleLayer& battle);
void addToProper(VU5BattleData& side, int proper, float amount);
/// A line above the middle of the screen.
void announce(VU5BattleLayer& battle, const std::string& title, const std::string& text, int leave, float above = 180);
