/*
 * Mate, sailor, rum and fixer operations each end at a defect report; the go calls do not lead to
 * the create calls.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::pirateThread() {
    unbuilt();
}

void VU5BattleLayer::goMate() {
    unbuilt();
}

void VU5BattleLayer::goSailor() {
    unbuilt();
}

void VU5BattleLayer::goRum() {
    unbuilt();
}

void VU5BattleLayer::goFixer() {
    unbuilt();
}

void VU5BattleLayer::createRum(const PointPath&, int) {
    unbuilt();
}

void VU5BattleLayer::createFixer(const PointPath&, int, int) {
    unbuilt();
}

bool VU5BattleLayer::isFixRow(int) const {
    unbuilt();
    // False for each row, so a caller that tests rows one by one finds no fix row.
    return {};
}

void VU5BattleLayer::rum(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::rumBlast(Point, bool, float) {
    unbuilt();
}

void VU5BattleLayer::vodkaOneField(VU5Field*, float) {
    unbuilt();
}

void VU5BattleLayer::createSailor(Point, bool, int) {
    unbuilt();
}
