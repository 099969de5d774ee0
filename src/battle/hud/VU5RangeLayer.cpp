/*
 * Draws up to three concentric range circles by scaling ready-made pictures to the wanted radii.
 */
#include "battle/hud/VU5RangeLayer.h"

namespace {

void fit(Sprite& circle, int range, int drawnRadius) {
    circle.setVisible(range != 0);
    circle.setScale(static_cast<float>(static_cast<double>(range) / drawnRadius));
}

} // namespace

VU5RangeLayer::VU5RangeLayer()
    : greenCircle(make<Sprite>("greenCircle1.png")), blueCircle(make<Sprite>("blueCircle.png")),
      redCircle(make<Sprite>("redCircle.png")) {
    addChild(greenCircle);
    addChild(blueCircle);
    addChild(redCircle);
}

void VU5RangeLayer::setRange(int main, int second, int third) {
    // The green circle comes in three sizes, so that its rim stays thin.
    const int size = main <= 150 ? 1 : main <= 300 ? 2 : 3;
    greenCircle->setTexture(fmt::format("greenCircle{}.png", size));
    // The green pictures are drawn with radii of 100, 200 and 300: a range of 240 takes
    // greenCircle2.png at scale 240 / 200 = 1.2.
    fit(*greenCircle, main, 100 * size);
    fit(*blueCircle, second, 200);
    fit(*redCircle, third, 100);
}
