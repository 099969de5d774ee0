/*
 * Each member only calls unbuilt(), so start() and stop() leave nothing for isStop() to read: it
 * gives false after either.
 */
#include "battle/waves/VU5WaveTag.h"
#include "unbuilt/Unbuilt.h"

VU5WaveTag::VU5WaveTag() {
    unbuilt();
}

void VU5WaveTag::start() {
    unbuilt();
}

void VU5WaveTag::stop() {
    unbuilt();
}

void VU5WaveTag::loop() {
    unbuilt();
}

bool VU5WaveTag::isStop() const {
    unbuilt();
    return {};
}

float VU5WaveTag::getRate() const {
    unbuilt();
    return {};
}

void VU5WaveTag::showLack() {
    unbuilt();
}
