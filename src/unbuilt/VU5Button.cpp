/*
 * Each member only calls unbuilt() and touches no button state, so none depends on another. The
 * cost then reads as zero and the skill check as false.
 */
#include "battle/input/VU5Button.h"
#include "unbuilt/Unbuilt.h"

VU5Button::VU5Button() {
    unbuilt();
}

void VU5Button::turnTo(int, int) {
    unbuilt();
}

void VU5Button::reset() {
    unbuilt();
}

int VU5Button::getCost() {
    unbuilt();
    return {};
}

void VU5Button::buttonShow() {
    unbuilt();
}

void VU5Button::choosen() {
    unbuilt();
}

bool VU5Button::isSkillInUse(int) const {
    unbuilt();
    return {};
}

void VU5Button::showHighLight() {
    unbuilt();
}

void VU5Button::hideHighLight() {
    unbuilt();
}

void VU5Button::gray() {
    unbuilt();
}

void VU5Button::unGray() {
    unbuilt();
}
