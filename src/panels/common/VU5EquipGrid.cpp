/*
 * Shows one equipment square: a blocked background, an empty slot's picture or the item with its
 * marks. update() stores the item that updateQualityKuang later reads to choose the frame, so it
 * has to be called first.
 */
#include "panels/common/VU5EquipGrid.h"

#include "app/VU5Global.h"
#include "app/ids/EquipIds.h"
#include "app/ids/UnitIds.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "panels/common/QualityFrame.h"

VU5EquipGrid::VU5EquipGrid() {
    setContentSize(ui.load("equipGrid.csb", this)->getContentSize());
    setAnchorPoint(CentreAnchor);
    setTouchEnabled(true);
    selectMark = ui.node("selectMark");
    enhanceMark = ui.node("enhanceMark");
    redPoint = ui.node("redPoint");
}

// Maps a slot to the kind of equip it takes. For GundamBow every slot is Special, a Berserker's
// armour slot takes a weapon, and slots beyond Special count as Special.
int VU5EquipGrid::bodyOfSlot(int slot, int unitType) {
    if (unitType == unit::GundamBow)
        return equipBody::Special;
    if (unitType == unit::Berserker && slot == equipBody::Armour)
        return equipBody::Weapon;
    return std::min(slot, equipBody::Special);
}

void VU5EquipGrid::update(int id, const std::string& itemSerial, bool locked, bool usable, int unitType) {
    redPoint->setVisible(false);
    isLocked = locked;
    canUse = usable;
    // A blocked square gets just a background. If it is both locked and not usable, the picture
    // for not usable wins.
    if (!usable || locked) {
        ui.setImage("gridBg", usable ? "bagGridBgLock.png" : "bagGridCantUse.png");
        return;
    }
    itemId = id;
    serial = itemSerial;
    if (id >= 0 && !serial.empty()) {
        equipItem = bagInfo().getEquipItemStruct(serial);
        ui.setVisible("magicMark", equipItem && equipItem->hasMagic);
        ui.setVisible("lockMark", equipItem && equipItem->isEquipLock());
    }
    ui.setImage("gridBg", id == item::None ? emptyPicture(unitType) : VU5ItemInfo::getItemPicture(id));
}

// The weapon and armour squares look the same for all units; just the remaining ones differ for a
// Bard.
const char* VU5EquipGrid::emptyPicture(int unitType) const {
    if (gridIndex == equipBody::Weapon)
        return "bagGridBg1.png";
    if (gridIndex == equipBody::Armour)
        return "bagGridBg2.png";
    return unitType == unit::Bard ? "bagGridBg4.png" : "bagGridNull.png";
}

void VU5EquipGrid::updateQualityKuang(int itemQuality) {
    showQualityFrame(ui.image("qualityKuang"), equipItem ? equipItem->getResID() : item::None, itemQuality);
}
