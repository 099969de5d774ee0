/*
 * The constructor and the four actions each consist of one call to unbuilt() and change no state
 * here.
 */
#include "battle/effects/VU5EventNode.h"
#include "unbuilt/Unbuilt.h"

VU5EventNode::VU5EventNode() {
    unbuilt();
}

void VU5EventNode::drop() {
    unbuilt();
}

void VU5EventNode::bomb() {
    unbuilt();
}

void VU5EventNode::change() {
    unbuilt();
}

void VU5EventNode::fishYellow() {
    unbuilt();
}
