/*
 * The teaching steps and the progress resets each only call unbuilt() and record nothing here. The
 * id lookup then gives zero, and the touch check gives false without looking at its six pointers.
 */
#include "scenes/guide/VU5GuideEngine.h"
#include "unbuilt/Unbuilt.h"

int VU5GuideEngine::getTeachId(int, int, int, int) {
    unbuilt();
    return {};
}

void VU5GuideEngine::teachBegin(int) {
    unbuilt();
}

void VU5GuideEngine::teachEnd() {
    unbuilt();
}

void VU5GuideEngine::resetTeachProgressStage1() {
    unbuilt();
}

void VU5GuideEngine::resetTeachProgressStage2() {
    unbuilt();
}

void VU5GuideEngine::resetTeachProgressStage3() {
    unbuilt();
}

bool VU5GuideEngine::isTouchRightPlace(VU5Button*, VU5Field*, VU5WaveTag*, VU5UnitLayer*, VU5TalkingLayer*, Sprite*) {
    unbuilt();
    return {};
}
