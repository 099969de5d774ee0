/*
 * Starting, stopping, timing and data setup each only call unbuilt(), so they share no state here.
 */
#include "battle/pvp/VU5PvpPlayer.h"
#include "unbuilt/Unbuilt.h"

VU5PvpPlayer::VU5PvpPlayer() {
    unbuilt();
}

void VU5PvpPlayer::star() {
    unbuilt();
}

void VU5PvpPlayer::stop() {
    unbuilt();
}

void VU5PvpPlayer::pvpTime() {
    unbuilt();
}

void VU5PvpPlayer::setSelfData() {
    unbuilt();
}

void VU5PvpPlayer::setEmeryData() {
    unbuilt();
}
