#pragma once

#include "model/item/VU5ItemStruct.h"
#include "tables/data/ItemAmount.h"

// What the player can do for a tower or hero with what is in the bag.

/// The price of a unit's next grade.
struct GradePrice {
    /// Nothing at the highest grade, and for units without grades.
    static std::optional<GradePrice> of(int unitType);
    bool isStuffShort() const;

    int gold = 0;
    ItemAmounts stuffs;
};

/// The soul stones for a unit's next level. Universal stones make up for those of its own that it lacks.
struct StonePrice {
    static StonePrice of(int unitType);
    bool isAffordable() const;

    ItemAmount own;
    ItemAmount universal;
};

/// A stage that drops a material.
struct StuffSource {
    int chapter;
    int stage;
    int difficulty;
    bool sweepable;
};

/// Stacks as a request offers them: "serial:count", joined by commas. What is not in the bag is left out.
std::string offeredStacks(const ItemAmounts& stacks);
/// Those that can be swept come first, the latest on top.
std::vector<StuffSource> findStuffSources(int itemId);

/// The equipment in the bag of the kinds that the unit can use.
ItemRecords getEquipArrays(int unitType);
/// Best for the unit first.
void sortEquips(ItemRecords& pieces, int unitType);
/// Whether the piece is free, or worn in this very slot, and may go there. The unit's grade is not considered.
bool isOfferedForSlot(const VU5ItemStruct& piece, int unitType, int slot);
bool hasGradeFor(const VU5ItemStruct& piece, int unitType);
int equipSlotCount(int unitType);
/// Whether the slot is empty and the bag has something that can be put there now.
bool canFillSlot(int unitType, int slot);

bool hasStarRedPoint(int unitType);
bool hasStuffRedPoint(int unitType);
bool hasEquipRedPoint(int unitType);
/// Any of the three.
bool canBeImproved(int unitType);
