/*
 * Ties a screen's lifetime to the tutorial run and keeps the player's progress both in the
 * registry and in the stored settings; resuming joins first, because an index can only be looked
 * up once the steps are loaded.
 */
#include "scenes/guide/VU5GuideComponent.h"

#include "app/VU5Global.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"
#include "scenes/guide/VU5GuideEngineManager.h"

namespace {

std::string progressKey() {
    return playerInfo().settingKey("guideStepIndex");
}

} // namespace

bool VU5GuideComponent::joinGuide() {
    if (!guide().isSetup()) {
        auto steps = VU5ConfigDataManager::loadGuideInfo();
        if (steps.empty())
            return false;
        guide().setup(std::move(steps));
    }
    guide().registerComponent(this);
    return true;
}

bool VU5GuideComponent::resumeGuideAfter(int section) {
    if (!joinGuide())
        return false;
    // A null step has index -1, so the tutorial then starts at 0, its first step.
    int index = guide().getGuideIndex(guide().getGuideDataBySection(section)) + 1;
    while (guide().getGuideData(index) && guide().getGuideData(index)->skip)
        ++index;
    guide().start(index);
    return true;
}

void VU5GuideComponent::leaveGuide() {
    // Uninstalling ends the run for every screen, so one that never got registered must not
    // trigger it.
    if (guide().isRegistered(this))
        guide().uninstall();
}

void storeGuideProgress(int progress) {
    global().guideStepIndex = progress;
    storedSettings().setInt(progressKey(), progress);
}

int loadGuideProgress() {
    return global().guideStepIndex = storedSettings().getInt(progressKey());
}
