/*
 * The constructor and the four methods each only call unbuilt(); tipShow() does not read its
 * number.
 */
#include "battle/hud/VU5CardLayer.h"
#include "unbuilt/Unbuilt.h"

VU5CardLayer::VU5CardLayer() {
    unbuilt();
}

void VU5CardLayer::initType() {
    unbuilt();
}

void VU5CardLayer::initChapter9Type() {
    unbuilt();
}

void VU5CardLayer::setBehand() {
    unbuilt();
}

void VU5CardLayer::tipShow(int) {
    unbuilt();
}
