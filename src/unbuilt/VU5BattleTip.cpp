/*
 * The constructor and the three show methods each only call unbuilt(); the texts, node, point and
 * flag passed in are not read.
 */
#include "battle/hud/VU5BattleTip.h"
#include "unbuilt/Unbuilt.h"

VU5BattleTip::VU5BattleTip() {
    unbuilt();
}

void VU5BattleTip::show2(const std::string&, const std::string&, Node*, Point, int, bool) {
    unbuilt();
}

void VU5BattleTip::show3(const std::string&, const std::string&, Node*, Point, int, bool) {
    unbuilt();
}

void VU5BattleTip::show4(const std::string&, const std::string&, Node*, Point, int, bool) {
    unbuilt();
}
