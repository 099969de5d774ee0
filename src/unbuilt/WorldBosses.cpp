/*
 * Creating bosses and firing their skills each come down to one call to unbuilt(). No unit is
 * made, read or changed here, and setFenrirNight() does not keep its flag for nightCurse().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createChimera() {
    unbuilt();
}

void VU5BattleLayer::fireGoatCurse(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireSnakeSleep(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireDragonRing(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createFenrir() {
    unbuilt();
}

void VU5BattleLayer::fenrirAppearLogic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::setFenrirNight(bool) {
    unbuilt();
}

void VU5BattleLayer::nightCurse(VU5UnitLayer*) {
    unbuilt();
}
