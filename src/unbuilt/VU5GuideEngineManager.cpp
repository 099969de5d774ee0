/*
 * Showing and hiding the tip picture both only call unbuilt().
 */
#include "scenes/guide/VU5GuideEngineManager.h"
#include "unbuilt/Unbuilt.h"

void VU5GuideEngineManager::showTipPic(int, Node*, float) {
    unbuilt();
}

void VU5GuideEngineManager::hideTipPic() {
    unbuilt();
}
