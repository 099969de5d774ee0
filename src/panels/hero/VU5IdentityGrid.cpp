/*
 * Fills one card of the unit lists from a unit type. The constructor takes the card's size from
 * the loaded layout, and update sets the name, frame, picture, greyness and stars anew, so the
 * same card can be turned to another unit.
 */
#include "panels/hero/VU5IdentityGrid.h"

#include "app/VU5Global.h"
#include "framework/GrayTool.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/hero/UnitDisplay.h"

VU5IdentityGrid::VU5IdentityGrid() {
    setContentSize(ui.load("identityGrid.csb", this)->getContentSize());
    setAnchorPoint(CentreAnchor);
    setTouchEnabled(true);
}

void VU5IdentityGrid::update(int type) {
    unitType = type;
    const int tier = VU5TowerInfo::getTowerType(type);
    const int level = towerInfo().getTowerLevel(type);
    ui.setText("nameText", global().getModel(type)->name);
    // Tiers count from 0 and the frame pictures from 1, so tier 0 takes itemPicKuang1.png.
    ui.setImage("picKuang", fmt::format("itemPicKuang{}.png", tier + 1));
    ui.node("picKuang")->setScale(tier == towerType::Hero ? 1.2f : 1);
    ui.setImage("itemPic", soulStonePictureOf(type));
    GrayTool::setGray(ui.node("itemPic"), level <= 0);

    const LevelStars stars = tier == towerType::Middle ? LevelStars{} : LevelStars::of(level);
    for (int place = 1; place <= LevelStars::PerColour; ++place) {
        ImageView* star = ui.image(fmt::format("star{}", place));
        star->setVisible(place <= stars.count);
        star->loadTexture(stars.blue ? "heroStarB.png" : "heroStarY.png");
    }
}
