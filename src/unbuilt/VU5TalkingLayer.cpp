/*
 * Each method only calls unbuilt(); the numbers and the guide text passed in are not kept.
 */
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5TalkingLayer::setTalkInfo(int, int) {
    unbuilt();
}

void VU5TalkingLayer::initDialogueCompent(int) {
    unbuilt();
}

void VU5TalkingLayer::setGuideImg(int) {
    unbuilt();
}

void VU5TalkingLayer::setGuideTxt(const std::string&) {
    unbuilt();
}
