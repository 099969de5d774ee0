#pragma once

#include "battle/BattleFwd.h"

/// The cells on which two teams fight by themselves.
namespace pit {

constexpr int FirstColumn = 3, LastColumn = 8;
constexpr int FirstRow = 2, LastRow = 4;
/// At the start the own side holds the columns up to this one.
constexpr int MiddleColumn = 5;
/// The middle one of a side's nine cells.
constexpr int CentreSlot = 4;

/// What the units of a side look at.
constexpr Point farEnd(bool side) {
    return {side ? 1300.f : 0.f, 0};
}

} // namespace pit
