/*
 * Shield dismissal and the soul ball's construction, logic and cleaning each do nothing but
 * report.
 */
#include "battle/records/VU5Shield.h"
#include "battle/records/VU5SoulBall.h"
#include "unbuilt/Unbuilt.h"

void VU5Shield::dismiss() {
    unbuilt();
}

// Merely constructing a soul ball raises a report, even if logic() is not run afterwards.
VU5SoulBall::VU5SoulBall() {
    unbuilt();
}

void VU5SoulBall::logic() {
    unbuilt();
}

void VU5SoulBall::clean() {
    unbuilt();
}
