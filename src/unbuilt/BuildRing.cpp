/*
 * Sends the ring of build buttons and its detail view to unbuilt(). Showing, hiding and recovering
 * keep no state here, so none of them depends on an earlier call.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initButtons() {
    unbuilt();
}

void VU5BattleLayer::clickField(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::showButtons(const std::vector<RingEntry>&, VU5Field*) {
    unbuilt();
}

Point VU5BattleLayer::getFieldButtonPosition(int, int, VU5Field*) {
    unbuilt();
    // The same default Point for each index, count and field, so positions from two calls do not
    // differ.
    return {};
}

void VU5BattleLayer::setButtonField(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::hideButtons() {
    unbuilt();
}

void VU5BattleLayer::recoverButtons() {
    unbuilt();
}

bool VU5BattleLayer::isInStaff(int) const {
    unbuilt();
    return {};
}

std::vector<RingEntry> VU5BattleLayer::watcherCampList() const {
    unbuilt();
    // An empty list rather than null, so a loop over it runs zero times.
    return {};
}

void VU5BattleLayer::showDetail(VU5Button*) {
    unbuilt();
}

std::string VU5BattleLayer::getSkillDescribe(const VU5SkillModel*, int) {
    unbuilt();
    // An empty string. The model is not dereferenced, so null gives the same result.
    return {};
}

void VU5BattleLayer::hideDetail() {
    unbuilt();
}
