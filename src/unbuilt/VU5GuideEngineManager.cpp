#include "scenes/guide/VU5GuideEngineManager.h"
#include "unbuilt/Unbuilt.h"

void VU5GuideEngineManager::showTipPic(int, Node*, float) {
    unbuilt();
}

void VU5GuideEngineManager::hideTipPic() {
    unbuilt();
}

void VU5GuideEngineManager::showGuideTipTalk(const std::string&, Point, Node*, int, int) {
    unbuilt();
}

void VU5GuideEngineManager::hideGuideTipTalk() {
    unbuilt();
}
