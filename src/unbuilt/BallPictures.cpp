/*
 * Sends the pictures and animations of VU5Ball to unbuilt(). No member sets a field of the ball,
 * so these bodies need no order among themselves.
 */
#include "battle/ball/VU5Ball.h"
#include "unbuilt/Unbuilt.h"

void VU5Ball::initImage() {
    unbuilt();
}

void VU5Ball::initEffect() {
    unbuilt();
}

void VU5Ball::animate(float) {
    unbuilt();
}

void VU5Ball::animate2(float) {
    unbuilt();
}

void VU5Ball::selfEndAnimate() {
    unbuilt();
}

void VU5Ball::pokerAnimate() {
    unbuilt();
}

void VU5Ball::chituEffect() {
    unbuilt();
}

void VU5Ball::setSkyKnightIndex(int, int) {
    unbuilt();
}
