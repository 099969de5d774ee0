/*
 * Fills a list cell from its BagItemData and passes a tap on to the record's handler. setData
 * hands the object to ListRow first and then reads it back as a record, which the tap handler
 * later does again, so both work on the cell's current item.
 */
#include "panels/common/BagListItemRender.h"

#include "framework/GrayTool.h"
#include "model/item/VU5ItemInfo.h"
#include "panels/common/QualityFrame.h"

BagListItemRender::BagListItemRender() {
    setContentSize(ui.load("bagItem.csb", this)->getContentSize());
    ui.onTap("touchLayout", this, &BagListItemRender::onHeroIconClicked);
}

void BagListItemRender::setData(Ref* object) {
    ListRow::setData(object);
    const BagItemData* shown = record<BagItemData>();
    // Without a record or an item the cell keeps what it showed before.
    if (!shown || !shown->item)
        return;
    snId = shown->getSnid();
    if (shown->getHeadType() >= 0)
        showPicture(*shown->item);
    ui.setText("num", shown->getNumber());
    ui.setVisible("num", shown->getNumber() > 1);
    setSelected(shown->selected);
    if (shown->showQuality)
        setQualityTag(shown->getHeadType(), shown->item->getQuality());
    setReadTag(shown->read);
    ui.setVisible("lock", shown->item->isEquipLock());
    GrayTool::setGray(ui.node("icon"), shown->grey);
}

void BagListItemRender::showPicture(const VU5ItemStruct& shown) {
    const int id = shown.getResID();
    // An equip with magic shows the magic badge even if its id also has a stone picture.
    const bool enchanted = VU5ItemInfo::isEquip(id) && shown.hasMagic;
    const bool hasBadge = enchanted || VU5ItemInfo::isStoneIconVisible(id);
    ui.setImage("icon", VU5ItemInfo::getItemPicture(id));
    ui.setVisible("stone", hasBadge);
    if (hasBadge)
        ui.setImage("stone", enchanted ? "magicPic.png" : VU5ItemInfo::getStonePicture(id));
}

void BagListItemRender::setQualityTag(int itemId, int itemQuality) {
    showQualityFrame(ui.image("quality"), itemId, itemQuality);
}

void BagListItemRender::onHeroIconClicked() {
    // The handler is optional; a tap without one does nothing.
    if (const BagItemData* shown = record<BagItemData>(); shown && shown->handler)
        shown->handler(*shown);
}
