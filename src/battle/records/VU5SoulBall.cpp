/*
 * Pairs a soul sprite with a trail that copies its position at every step; clean() detaches both
 * before the node itself.
 */
#include "battle/records/VU5SoulBall.h"

VU5SoulBall::VU5SoulBall()
    : soul(make<Sprite>("soul.png")), trail(make<MotionStreak>(0.32f, 1, 20, Color::Green, "fill.png")) {}

void VU5SoulBall::logic() {
    schedule("follow", StepSeconds, [this](float) { trail->setPosition(soul->getPosition()); });
}

void VU5SoulBall::clean() {
    trail->removeFromParent();
    soul->removeFromParent();
    removeFromParent();
}
