/*
 * Counts down a time window for each side and shows the combo count near the place of the last
 * hit. A one-second timer drives the windows and clears the hit marks, which are set from outside
 * through windowOf. While the battle is halted both stand still.
 */
#include "battle/effects/VU5Comber.h"

#include "battle/unit/look/Frames.h"
#include "tables/maps/VU5Map.h"

VU5Comber::VU5Comber() {
    initPart();
    schedule(&VU5Comber::passSecond, 1);
}

void VU5Comber::passSecond() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle || battle->isHalted())
        return;
    for (Window& window : windows) {
        window.hit = false;
        if (window.open && --window.remaining <= 0)
            window.open = false;
    }
}

void VU5Comber::initPart() {
    for (Display& display : displays) {
        display.panel = attachNode(*this, make<Node>(), {-300, -300}, 0);
        display.panel->setContentSize({164, 36});
        display.panel->setVisible(false);
        attachSprite(*display.panel, "hitsLabel.png", {}, 0, {});
        display.count =
            attachNode(*display.panel, make<CharMapLabel>("0", "number1.png", Size{46, 58}), {52, 0}, 0, {1, 0});
    }
}

void VU5Comber::showComber(int count, bool side, Point place) {
    constexpr float ShownSeconds = 2;
    constexpr float NearEnough = 240;
    const auto& [panel, digits] = displays[side];
    panel->setVisible(true);
    // Drops the pending hide, so each new count stays for the full two seconds.
    panel->stopAllActions();
    panel->runAction(act::sequence(act::delay(ShownSeconds), act::hide()));
    digits->setString(std::to_string(count));
    digits->setScale(0.2f);
    digits->runAction(act::scaleTo(0.1f, 1));

    // Keeps the counter from jumping with every hit. It stands 150 above or 180 below a place, so
    // a repeated place counts as near.
    if (panel->getPosition().distance(place) < NearEnough)
        return;
    const bool inUpperHalf = place.y > currentBattle()->getMapCentre().y;
    panel->setPosition({std::max(place.x, 100.0f), place.y + (inUpperHalf ? -180 : 150)});
}

void VU5Comber::startSpace(bool side) {
    windows[side].open = true;
    // Counted in ticks of the timer. The first may come at once, so 50 means between 49 and 50
    // seconds.
    windows[side].remaining = side == OwnSide ? 50 : 100;
}

bool VU5Comber::isInSpace(bool side) const {
    return windows[side].open;
}

bool VU5Comber::isHitInThisSecond(bool side) const {
    return windows[side].hit;
}
