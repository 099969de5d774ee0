/*
 * Enlisting, sprite, caption, stage and claim helpers report a defect and give back default values
 * where a result is due.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::enlist(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::addBall(VU5Ball*, int) {
    unbuilt();
}

Sprite* VU5BattleLayer::addMapSprite(const std::string&, Point, int, Point) {
    unbuilt();
    return {};
}

Speed* VU5BattleLayer::runAtGameSpeed(Node*, Action*, int) {
    unbuilt();
    // Null, with no Speed wrapped round the action; the action is not run on the node, and neither
    // pointer is retained or released here.
    return {};
}

Point VU5BattleLayer::getMapCentre() const {
    unbuilt();
    return {};
}

bool VU5BattleLayer::isUnpassedStage(int, int) const {
    unbuilt();
    return {};
}

bool VU5BattleLayer::isSecretOpen(int) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::showCaption(const std::string&, const std::string&, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::showStageCaption(const std::string&) {
    unbuilt();
}

void VU5BattleLayer::holdForLesson(int, int) {
    unbuilt();
}

bool VU5BattleLayer::claimOnce(const std::string&) {
    unbuilt();
    // False on the first call as well as on later ones, as the key is not recorded.
    return {};
}
