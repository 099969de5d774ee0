/*
 * Sends the battle items and the effects that cover the whole field to unbuilt(). The seven
 * useTool members are separate functions with no shared dispatch, and clickTool does not choose
 * between them. No count is lowered and no unit is touched in these bodies.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::clickTool() {
    unbuilt();
}

void VU5BattleLayer::showUseNumbers() {
    unbuilt();
}

void VU5BattleLayer::hideUseNumbers() {
    unbuilt();
}

int VU5BattleLayer::getUseToolCount(int) const {
    unbuilt();
    // Zero for each tool number, with no range check because the number is not read.
    return {};
}

bool VU5BattleLayer::canUseForFree(int) const {
    unbuilt();
    // False for each tool number, and independent of getUseToolCount.
    return {};
}

void VU5BattleLayer::useTool1() {
    unbuilt();
}

void VU5BattleLayer::useTool2() {
    unbuilt();
}

void VU5BattleLayer::useTool3() {
    unbuilt();
}

void VU5BattleLayer::useTool4() {
    unbuilt();
}

void VU5BattleLayer::useTool5() {
    unbuilt();
}

void VU5BattleLayer::useTool6() {
    unbuilt();
}

void VU5BattleLayer::useTool7() {
    unbuilt();
}

void VU5BattleLayer::addItem(int, bool, Point) {
    unbuilt();
}

void VU5BattleLayer::nuclear(bool) {
    unbuilt();
}

void VU5BattleLayer::nuclearDemage(int, bool) {
    unbuilt();
}

void VU5BattleLayer::iceAll(bool) {
    unbuilt();
}

void VU5BattleLayer::killAll() {
    unbuilt();
}

void VU5BattleLayer::blastAll(bool) {
    unbuilt();
}

void VU5BattleLayer::healAll(bool) {
    unbuilt();
}

void VU5BattleLayer::coldDownAll(bool) {
    unbuilt();
}

void VU5BattleLayer::sneakAllFields() {
    unbuilt();
}

void VU5BattleLayer::bigStorm() {
    unbuilt();
}

float VU5BattleLayer::bigStormOnce(const GridPath&) {
    unbuilt();
    // The result is 0 for each path, an empty one included; the path comes by const reference and
    // stays as it was.
    return {};
}

void VU5BattleLayer::sellCardEvent() {
    unbuilt();
}
