/*
 * Sends the charge attacks to unbuilt(). fireChargePhantomReady leaves nothing behind for
 * fireChargePhantom, so no order between them is enforced here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireCharge(VU5UnitLayer*, Point) {
    unbuilt();
}

void VU5BattleLayer::fireChargePhantomReady(VU5UnitLayer*, Point) {
    unbuilt();
}

void VU5BattleLayer::fireChargePhantom(VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::fireChargeAll(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRedDragonCharge(VU5UnitLayer*, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::fireDragonUp(VU5UnitLayer*, Point) {
    unbuilt();
}
