/*
 * Holds members of two classes, VU5Gem and VU5BattleItem, which share nothing here. Each only
 * calls unbuilt(), and getRect() then gives a default Rect.
 */
#include "battle/stage/VU5Gem.h"
#include "battle/stage/VU5BattleItem.h"
#include "unbuilt/Unbuilt.h"

VU5Gem::VU5Gem() {
    unbuilt();
}

void VU5Gem::addGem(int, Point, VU5Field*) {
    unbuilt();
}

void VU5Gem::cleanGem() {
    unbuilt();
}

Rect VU5Gem::getRect() const {
    unbuilt();
    return {};
}

void VU5Gem::imgAnimate() {
    unbuilt();
}

VU5BattleItem::VU5BattleItem() {
    unbuilt();
}

void VU5BattleItem::setItem(int, bool) {
    unbuilt();
}
