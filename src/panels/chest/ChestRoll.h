#pragma once

#include "tables/data/ChestDraws.h"

#include <optional>
#include <vector>

/// One of the six ways to draw: a chest, once or ten times.
struct ChestDraw {
    chest::Kind chest = chest::Copper;
    int count = 1;

    bool isTen() const { return count == chest::TenDraw; }
    /// The number by which the item catalogue knows it: see openedBox.
    int openedBoxKind() const { return 2 * chest + (isTen() ? 2 : 1); }
};

/// An item that the server promises for the next draw of the gold chest. Slots count from 1.
struct SureLoot {
    int itemId = -1;
    int slot = -1;

    bool appliesTo(int slots) const { return itemId != -1 && slot >= 1 && slot <= slots; }
};

/// What a draw yields.
struct ChestRoll {
    /// One id for each card.
    std::vector<int> items;
    /// The whole unit among them, if there is one.
    std::optional<int> unitType;
};

/// Decides a draw. The unit of a gold ten-draw is `fixedUnit`, if that is given.
ChestRoll rollChest(ChestDraw draw, SureLoot sure = {}, std::optional<int> fixedUnit = {});
