/*
 * Hands the cell effects of VU5Field, from swamps and piranhas to runes, bubbles and meteors, to
 * unbuilt(). Many come as pairs that begin and end or show and hide, but no body records that its
 * effect is running. An end may therefore come without its beginning as far as this code goes, and
 * a second beginning is not turned away.
 */
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5Field::swampBegin(float) {
    unbuilt();
}

void VU5Field::swampEnd() {
    unbuilt();
}

void VU5Field::shipBreakShow() {
    unbuilt();
}

void VU5Field::shipBreakHide() {
    unbuilt();
}

void VU5Field::piranhaThread() {
    unbuilt();
}

void VU5Field::createPiranha(bool) {
    unbuilt();
}

void VU5Field::piranhaWaterEffect(Point) {
    unbuilt();
}

void VU5Field::createShell(bool) {
    unbuilt();
}

void VU5Field::cleanShell() {
    unbuilt();
}

void VU5Field::clearSpiderNet() {
    unbuilt();
}

void VU5Field::MagicRuneStart(float, float, float) {
    unbuilt();
}

void VU5Field::MagicRuneEnd() {
    unbuilt();
}

void VU5Field::MagicRuneThread() {
    unbuilt();
}

void VU5Field::createRouch() {
    unbuilt();
}

void VU5Field::updateRouch() {
    unbuilt();
}

bool VU5Field::canCreateSeaBubble() const {
    unbuilt();
    // False for each cell. createSeaBubble does not ask this itself, so the test belongs to the
    // caller.
    return {};
}

void VU5Field::createSeaBubble() {
    unbuilt();
}

void VU5Field::showSeaBubble() {
    unbuilt();
}

void VU5Field::hideSeaBubble() {
    unbuilt();
}

void VU5Field::cleanSeaBubble() {
    unbuilt();
}

void VU5Field::showMeteorFocus() {
    unbuilt();
}

void VU5Field::hideMeteorFocus() {
    unbuilt();
}

void VU5Field::MeteorCountDownBegin(VU5UnitLayer*) {
    unbuilt();
}

void VU5Field::MeteorCountDownEnd() {
    unbuilt();
}

void VU5Field::MeteorThread() {
    unbuilt();
}
