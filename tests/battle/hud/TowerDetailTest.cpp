/*
 * Checks the size of the range circles and the height at which the tower detail panel comes to
 * rest.
 */
#include "support/TestBattle.h"

#include "battle/hud/VU5RangeLayer.h"
#include "battle/hud/VU5TowerDetailLayer.h"

TEST(RangeCircles, AreAsWideAsTheRange) {
    TestEngine engine;
    auto* range = engine.add<VU5RangeLayer>();
    for (int radius : {80, 150, 151, 300, 420}) {
        range->setRange(radius, radius, 0);
        EXPECT_NEAR(range->greenCircle->getBoundingBox().size.width, 2 * radius, 0.01);
        EXPECT_NEAR(range->blueCircle->getBoundingBox().size.width, 2 * radius, 0.01);
        EXPECT_FALSE(range->redCircle->isVisible());
    }
}

TEST(TowerDetail, LiftsItselfToKeepItsRowsOnTheScreen) {
    TestBattle battle;
    VU5TowerDetailLayer& detail = *battle->towerDetailLayer;
    const auto bottomAt = [&](float y) {
        detail.setPosition({300, y});
        detail.showUnit("弓箭手", "远程攻击", "一", "二", "", 12, 100, valueKind::Attack);
        return detail.getBoundingBox().origin.y;
    };
    // From 500 the bottom lands at 423, above the limit of 147 + 2 * 108 = 363. From 100 it would
    // land at 23, so the panel is lifted to 363.
    EXPECT_NEAR(bottomAt(500), 500 - 77, 0.01);
    EXPECT_NEAR(bottomAt(100), 147 + 2 * 108, 0.01);
}
