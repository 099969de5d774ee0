#pragma once

#include "app/Engine.h"
#include "framework/NodeIndex.h"
#include "model/item/VU5ItemStruct.h"

/// One equipment slot of a tower or hero: empty, locked, unusable, or showing what is worn there.
/// Its owner places it, handles its touches and switches its marks.
class VU5EquipGrid : public Layout {
public:
    VU5EquipGrid();

    /// The part of the body, an equipBody, that a unit's n-th slot is for.
    static int bodyOfSlot(int slot, int unitType);
    /// Turns `gridIndex` from the slot's position into its part of the body.
    void updateEquipGridIndex(int unitType) { gridIndex = bodyOfSlot(gridIndex, unitType); }

    using Layout::update;
    /// Draws the slot, and hides its red point.
    void update(int id, const std::string& itemSerial, bool locked, bool usable, int unitType);
    void updateQualityKuang(int itemQuality);

    bool isLocked = false;
    bool canUse = true;
    int itemId = 1;
    int gridIndex = -1;
    std::string serial;
    Weak<VU5ItemStruct> equipItem;

    Weak<Node> selectMark;
    Weak<Node> enhanceMark;
    Weak<Node> redPoint;

private:
    const char* emptyPicture(int unitType) const;

    NodeIndex ui;
};
