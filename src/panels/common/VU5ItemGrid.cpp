/*
 * Loads a cell from its layout and fills it for an item or a unit. The constructor looks up the
 * child nodes once and keeps them in fields, which the other methods write through. turnTo sets
 * picture, name and badge but leaves the count alone, so a reused cell needs setGridNum as well.
 */
#include "panels/common/VU5ItemGrid.h"

#include "app/VU5Global.h"
#include "app/ids/ItemIds.h"
#include "framework/Labels.h"
#include "framework/NodeIndex.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"

VU5ItemGrid::VU5ItemGrid() {
    NodeIndex ui;
    setContentSize(ui.load("itemGrid.csb", this)->getContentSize());
    setAnchorPoint(CentreAnchor);
    setTouchEnabled(true);
    itemPic = ui.image("itemPic");
    stoneIcon = ui.get<Sprite>("stoneIcon");
    picFrame = ui.get<Sprite>("picFrame");
    bossLight = ui.get<Sprite>("bossLight");
    bossMark = ui.get<Sprite>("bossMark");
    goldLight = ui.get<Sprite>("goldLight");
    nameLabel = ui.text("nameLabel");
    numLabel = ui.text("numLabel");
}

void VU5ItemGrid::turnTo(int id, bool isItem) {
    itemId = id;
    if (isItem) {
        itemPic->loadTexture(VU5ItemInfo::getItemPicture(id));
        setGridName(VU5ItemInfo::getItemName(id));
    } else if (const VU5UnitModel* model = global().getModel(id)) {
        // The player's own units have no portrait of their own; their soul stone shows them.
        itemPic->loadTexture(VU5TowerInfo::isTower(id) ? fmt::format("itemPic{}.png", item::SoulStoneBase + id)
                                                       : fmt::format("monsterpic_{}.png", model->image));
        setGridName(model->name);
    }
    // The badge is decided for units too, so a cell that turns from a stone to something without a
    // badge loses the old one.
    stoneIcon->setVisible(VU5ItemInfo::isStoneIconVisible(id));
    if (stoneIcon->isVisible())
        stoneIcon->setTexture(VU5ItemInfo::getStonePicture(id));
}

void VU5ItemGrid::setGridNum(int count) {
    numLabel->setString(fmt::format("x{}", count));
    // A count of 1 writes "x1" but hides it; a caller that wants it seen calls
    // setGridNumVisible(true) afterwards.
    setGridNumVisible(count >= 2);
}

void VU5ItemGrid::setGridName(const std::string& name) {
    constexpr float WidthBetweenNeighbours = 128;
    setTextToFit(nameLabel.get(), name, 21, {WidthBetweenNeighbours, 0});
}
