/*
 * Shows an item's picture with a frame over it, both centred in a 100 by 100 node.
 */
#include "battle/stage/VU5BattleItem.h"

#include "battle/unit/look/Frames.h"
#include "model/item/VU5ItemInfo.h"

VU5BattleItem::VU5BattleItem() {
    setContentSize({100, 100});
    setAnchorPoint(CentreAnchor);
    setCascadeOpacityEnabled(true);
}

void VU5BattleItem::setItem(int id, bool flag) {
    itemId = id;
    itemFlag = flag;
    // Clears the old pair, so that a second call replaces the pictures.
    removeAllChildren();
    attachSprite(*this, VU5ItemInfo::getImagePath(id), getContentSize().centre(), 0);
    attachSprite(*this, "itemPicBg.png", getContentSize().centre(), 1);
}
